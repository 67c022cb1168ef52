'use strict';
// The page's script: the form, the prompt and message dialogs, the keyboard,
// a system from a file and the transcript into one, and what a web page owes
// its user (the whole transcript on paper, a question before it is lost,
// results read out, the user's languages). The program (Page.cpp) reaches it
// through Module.page and is reached through Button2Click and
// OpenSystemFile; emscripten's loader reads this Module.
var Module = (function () {
  const byId = (id) => document.getElementById(id);
  const memo = byId('Memo1'), button1 = byId('Button1'), button2 = byId('Button2');
  const query = byId('InputQuery'), queryCaption = byId('InputQueryCaption'), queryLabel = byId('Prompt');
  const edit = byId('Edit'), ok = byId('InputQueryOk'), cancel = byId('InputQueryCancel');
  const message = byId('Message'), messageTitle = byId('MessageTitle'), messageText = byId('MessageText');
  const messageOk = byId('MessageOk');
  const announcement = byId('Announcement'), printed = byId('Printed');
  const openButton = byId('OpenSystem'), saveButton = byId('SaveTranscript'), chooser = byId('SystemFile');
  const optionsDialog = byId('EliminationOptions'), eliminationOptions = EliminationOptions(optionsDialog);

  // A new line each, after the pane's text; an empty last line (an empty
  // pane, or text ending in a line break) takes the first of them.
  function appendLines(lines) {
    const text = memo.value;
    memo.value = text === '' || text.endsWith('\n') ? text + lines : text + '\n' + lines;
    memo.setSelectionRange(memo.value.length, memo.value.length);
    memo.scrollTop = memo.scrollHeight;
  }

  // The pane prints only the lines in its box; paper gets its copy, whole.
  window.addEventListener('beforeprint', () => {
    printed.textContent = memo.value;
  });

  // Leaving or reloading the page loses the transcript: the browser asks first
  // while there is one.
  window.addEventListener('beforeunload', (event) => {
    if (memo.value === '')
      return;
    event.preventDefault();
    event.returnValue = true; // engines from before preventDefault() was enough
  });

  // A run's closing lines, for a screen reader, which hears nothing of the
  // pane. New nodes each time, so that a repeated result is read again.
  function announceLastLines(count) {
    announcement.replaceChildren(...memo.value.split('\n').slice(-count).map((line) => {
      const paragraph = document.createElement('p');
      paragraph.textContent = line;
      return paragraph;
    }));
  }

  // The prompt's events (numbered as PageCalls.cpp reads them) wait in a
  // queue until the program asks for the next.
  const Ok = 0, Cancel = 1, Paste = 2;
  let events = [], waiting = null, current = null, separator = '', prompting = false;
  function post(event) {
    if (waiting) {
      const resolve = waiting;
      waiting = null;
      current = event;
      resolve(event.kind);
    } else {
      events.push(event);
    }
  }
  function openPrompt(caption, label, defaultText, decimalSeparator) {
    queryCaption.textContent = caption;
    queryLabel.textContent = label;
    edit.value = defaultText;
    separator = decimalSeparator;
    events = [];
    prompting = true;
    query.showModal();
    edit.focus();
    edit.select();
  }
  function nextPromptEvent() {
    return new Promise((resolve) => {
      if (events.length > 0) {
        current = events.shift();
        resolve(current.kind);
      } else {
        waiting = resolve;
      }
    });
  }
  function closePrompt() {
    prompting = false;
    query.close();
  }

  // Text typed or pasted into the box at its selection, cut to the box's
  // length as a paste into it would be.
  function insertIntoEdit(text) {
    const start = edit.selectionStart, end = edit.selectionEnd;
    const room = edit.maxLength - (edit.value.length - (end - start));
    edit.setRangeText(text.slice(0, Math.max(0, room)), start, end, 'end');
  }
  // A paste (or a drop, taken at the selection) goes to the program, which
  // reads it by the paste rule and either takes it as answers or hands it
  // back to go into the box.
  function postPaste(text) {
    const start = edit.selectionStart, end = edit.selectionEnd;
    post({ kind: Paste, text: text, before: edit.value.slice(0, start), after: edit.value.slice(end) });
  }
  edit.addEventListener('paste', (event) => {
    event.preventDefault();
    postPaste(event.clipboardData.getData('text/plain'));
  });
  // A file dropped there is the page's (it opens nothing while a prompt waits).
  const carriesFiles = (transfer) => Array.from(transfer.types).includes('Files');
  edit.addEventListener('drop', (event) => {
    if (carriesFiles(event.dataTransfer))
      return;
    event.preventDefault();
    edit.focus();
    postPaste(event.dataTransfer.getData('text/plain'));
  });
  edit.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.isComposing) {
      event.preventDefault();
      post({ kind: Ok, text: edit.value });
    } else if (event.code === 'NumpadDecimal' && separator !== '' && !event.ctrlKey && !event.altKey) {
      // The keypad's decimal key types the run's separator, as in spreadsheets.
      event.preventDefault();
      insertIntoEdit(separator);
    }
  });
  ok.addEventListener('click', () => post({ kind: Ok, text: edit.value }));
  cancel.addEventListener('click', () => post({ kind: Cancel }));
  // Esc: the program closes the dialog itself once it has the answer.
  query.addEventListener('cancel', (event) => {
    event.preventDefault();
    post({ kind: Cancel });
  });
  // Closed by the browser all the same (Esc pressed twice in a row): Cancel.
  // The event comes later than close() itself, maybe with the next prompt open.
  query.addEventListener('close', () => {
    if (prompting && !query.open)
      post({ kind: Cancel });
  });

  // A click outside a modal dialog (on its backdrop) or on its bare frame
  // leaves the focus where it is, as a click on a window behind a modal one.
  for (const dialog of [query, message, optionsDialog])
    dialog.addEventListener('mousedown', (event) => {
      if (event.target === dialog)
        event.preventDefault();
    });

  function showMessage(kind, title, text) {
    return new Promise((resolve) => {
      message.className = kind === 0 ? 'error' : 'information';
      messageTitle.textContent = title;
      messageText.textContent = text;
      message.addEventListener('close', () => resolve(), { once: true });
      message.showModal();
      messageOk.focus();
    });
  }
  messageOk.addEventListener('click', () => message.close());

  // The decimal point of the first of the user's languages (in the order the
  // user prefers them) that has a one-character one, else the browser
  // interface's, which the program takes when it can. Read again when the
  // user changes the languages.
  function decimalPointOf(locale) {
    try {
      const part = new Intl.NumberFormat(locale).formatToParts(1.5).find((p) => p.type === 'decimal');
      return part ? part.value : '';
    } catch (error) {
      return ''; // a language Intl does not know
    }
  }
  function readDecimalPoint() {
    for (const language of navigator.languages || []) {
      const point = decimalPointOf(language);
      if ([...point].length === 1)
        return point;
    }
    return decimalPointOf(undefined);
  }
  let decimalPoint = readDecimalPoint();
  window.addEventListener('languagechange', () => {
    decimalPoint = readDecimalPoint();
  });
  // The address as the program reads it.
  function fileName() {
    return decodeURIComponent(location.pathname.split('/').pop());
  }

  // A run's exact comparison is worked out after its lines, giving the page
  // its turn between slices; "Limpar" or "Executar" meanwhile drops it (its
  // lines never come). Until then the pane is busy: more lines may come.
  let comparing = false, comparisonWanted = false;
  function giveThePageItsTurn() {
    comparing = true;
    memo.setAttribute('aria-busy', 'true');
    return new Promise((resolve) => setTimeout(() => {
      comparing = false;
      resolve(comparisonWanted ? 1 : 0);
    }, 0));
  }

  button1.addEventListener('click', () => {
    comparisonWanted = false;
    memo.value = '';
  });
  // One call into the module at a time: the prompts are modal, and a click
  // that still reaches the page while a run waits starts nothing. A click
  // while a comparison is worked out stops it and makes the call once it has
  // stopped.
  let run = null;
  function begin(call) {
    comparisonWanted = true;
    run = Promise.resolve(call()).finally(() => {
      run = null;
      memo.removeAttribute('aria-busy');
    });
  }
  const startable = () => !run || (comparing && comparisonWanted);
  function start(call) {
    if (!startable())
      return;
    if (!run) {
      begin(call);
    } else {
      comparisonWanted = false;
      run.then(() => begin(call));
    }
  }
  // The pane menu's items and the elimination's options, read as each run
  // starts, as Button2Click and OpenSystemFile take them.
  const options = () => [paneMenu.showSteps() ? 1 : 0, paneMenu.compareExact() ? 1 : 0, ...eliminationOptions.run()];
  const numbers = (values) => values.map(() => 'number');
  button2.addEventListener('click', () => {
    start(() => {
      const values = options();
      return Module.ccall('Button2Click', null, numbers(values), values, { async: true });
    });
  });

  // A system from a file the user chose or dropped: the run "Executar"
  // starts, its first prompts answered by the file's text, or the file's
  // refusal; and as a click on "Executar" then (the file is read as part of
  // the call, so that a comparison under way is dropped at once). Of a file
  // larger than the program takes (fileLimit, from the module once it is
  // ready) one byte more is read, for the refusal. A file no larger is read
  // whole, not sliced: a slice of a file gone from the disk reads as empty
  // rather than failing.
  let fileLimit = 0, openedBytes = null;
  function openFile(file) {
    start(() => (file.size > fileLimit ? file.slice(0, fileLimit + 1) : file).arrayBuffer().then((buffer) => {
      openedBytes = new Uint8Array(buffer);
      const values = options();
      return Module.ccall('OpenSystemFile', null, ['string', ...numbers(values)], [file.name, ...values],
                          { async: true });
    }, (error) => Module.ccall('ReportUnreadableFile', null, ['string', 'string'],
                               [file.name, error.message || String(error)], { async: true })));
  }
  const modal = () => query.open || message.open || optionsDialog.open;
  // The chooser's value is emptied first, so that the same file chosen again
  // is read again.
  function chooseFile() {
    if (modal() || openButton.disabled)
      return;
    chooser.value = '';
    chooser.click();
  }
  chooser.addEventListener('change', () => {
    if (chooser.files.length === 1)
      openFile(chooser.files[0]);
  });
  // One file dropped anywhere on the page opens it; dropped text stays the
  // browser's own (into the pane, or the prompt's box, which pastes it). No
  // file dropped ever becomes the page: several at once, or one while a
  // prompt or a message is open, are refused.
  const oneFile = (transfer) => transfer.items.length === 1 && transfer.items[0].kind === 'file';
  const canOpen = () => !modal() && !openButton.disabled && startable();
  document.addEventListener('dragover', (event) => {
    if (!carriesFiles(event.dataTransfer))
      return;
    event.preventDefault();
    event.dataTransfer.dropEffect = oneFile(event.dataTransfer) && canOpen() ? 'copy' : 'none';
  });
  document.addEventListener('drop', (event) => {
    if (!carriesFiles(event.dataTransfer))
      return;
    event.preventDefault();
    if (event.dataTransfer.files.length === 1 && canOpen())
      openFile(event.dataTransfer.files[0]);
  });

  // The pane's whole text as a download, gauss.txt in UTF-8: every line
  // ending with a line end, as TranscriptFileText gives it with LF (a
  // textarea's value has no other line end). Here rather than in the module,
  // which may be in the middle of a comparison. The last download's address
  // lives until the next, for a browser that fetches it late.
  let savedUrl = null;
  function saveTranscript() {
    const text = memo.value;
    const transcript = text === '' || text.endsWith('\n') ? text : text + '\n';
    if (savedUrl)
      URL.revokeObjectURL(savedUrl);
    savedUrl = URL.createObjectURL(new Blob([transcript], { type: 'text/plain;charset=utf-8' }));
    const link = document.createElement('a');
    link.href = savedUrl;
    link.download = 'gauss.txt';
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
  }
  openButton.addEventListener('click', chooseFile);
  saveButton.addEventListener('click', saveTranscript);
  const paneMenu = PaneMenu(memo, { open: chooseFile, save: saveTranscript }, eliminationOptions.open);
  // Ctrl+O and Ctrl+S from anywhere in the page, never the browser's own
  // (its open and save of the page); nothing while a prompt or a message is
  // open, which are modal.
  document.addEventListener('keydown', (event) => {
    // Autofill sends key events with no key.
    const key = (event.key || '').toLowerCase();
    if (!(event.ctrlKey || event.metaKey) || event.altKey || event.shiftKey || (key !== 'o' && key !== 's'))
      return;
    event.preventDefault();
    if (modal())
      return;
    paneMenu.close();
    if (key === 'o')
      chooseFile();
    else
      saveTranscript();
  }, true);

  return {
    page: {
      appendLines: appendLines,
      openPrompt: openPrompt,
      nextPromptEvent: nextPromptEvent,
      promptEventText: (which) => [current.text, current.before, current.after][which] || '',
      insertPaste: () => insertIntoEdit(current.text),
      closePrompt: closePrompt,
      showMessage: showMessage,
      announceLastLines: announceLastLines,
      giveThePageItsTurn: giveThePageItsTurn,
      localeDecimalPoint: () => decimalPoint,
      // The bytes OpenSystemFile takes: their count, then into the module's memory at to.
      openedFileSize: () => openedBytes.length,
      takeOpenedFile: (heap, to) => {
        heap.set(openedBytes, to);
        openedBytes = null;
      },
      fileName: fileName,
    },
    onRuntimeInitialized: () => {
      button1.disabled = false;
      button2.disabled = false;
      openButton.disabled = false;
      fileLimit = Module.ccall('SystemFileLimit', 'number', [], []);
      document.documentElement.dataset.ready = '';
      performance.mark('gauss-ready');
    },
  };
})();
