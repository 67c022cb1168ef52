'use strict';
// The page's script: the form, the prompt and message dialogs, the keyboard,
// and what a web page owes its user (the whole transcript on paper, a question
// before it is lost, results read out, the user's languages). The program
// (Page.cpp) reaches it through Module.page and is reached through
// Button2Click; emscripten's loader reads this Module.
var Module = (function () {
  const byId = (id) => document.getElementById(id);
  const memo = byId('Memo1'), button1 = byId('Button1'), button2 = byId('Button2');
  const query = byId('InputQuery'), queryCaption = byId('InputQueryCaption'), queryLabel = byId('Prompt');
  const edit = byId('Edit'), ok = byId('InputQueryOk'), cancel = byId('InputQueryCancel');
  const message = byId('Message'), messageTitle = byId('MessageTitle'), messageText = byId('MessageText');
  const messageOk = byId('MessageOk');
  const announcement = byId('Announcement'), printed = byId('Printed');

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
  edit.addEventListener('drop', (event) => {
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
  for (const dialog of [query, message])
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
  // Its items are read as each run starts (pane_menu.js).
  const paneMenu = PaneMenu(memo);
  // One run at a time: the prompts are modal, and a click that still reaches
  // the button while a run waits starts nothing. The module takes one call at
  // a time, so a click while a comparison is worked out stops it and starts
  // the run once it has stopped.
  let run = null;
  function execute() {
    comparisonWanted = true;
    const options = [paneMenu.showSteps() ? 1 : 0, paneMenu.compareExact() ? 1 : 0];
    run = Promise.resolve(Module.ccall('Button2Click', null, ['number', 'number'], options, { async: true }))
      .finally(() => {
        run = null;
        memo.removeAttribute('aria-busy');
      });
  }
  button2.addEventListener('click', () => {
    if (!run) {
      execute();
    } else if (comparing && comparisonWanted) {
      comparisonWanted = false;
      run.then(execute);
    }
  });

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
      fileName: fileName,
    },
    onRuntimeInitialized: () => {
      button1.disabled = false;
      button2.disabled = false;
      document.documentElement.dataset.ready = '';
      performance.mark('gauss-ready');
    },
  };
})();
