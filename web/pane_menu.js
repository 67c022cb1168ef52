// The pane's context menu, built by the page: "Copiar", "Selecionar tudo",
// "Abrir um sistema..." (Ctrl+O) and "Salvar a transcrição..." (Ctrl+S), whose
// actions are the page's (files.open, files.save), and the checkable "Mostrar
// as etapas" and "Comparar com a aritmética exata" (off when the page opens,
// kept while it stays open, never stored). It opens where
// the browser would open its own: a right click, the context-menu key,
// Shift+F10, a long press on a touch screen. Arrow keys, Home and End move in
// it, Enter or Space chooses, Esc or Tab closes it, and the focus goes back to
// the pane. Its looks are the page's style sheet's (#PaneMenu), dark theme and
// touch screen included. After the checkable items, "Opções da eliminação..."
// calls eliminationOptions. Returns what a run asks of it, and its close.
function PaneMenu(pane, files, eliminationOptions) {
  'use strict';
  const menu = document.createElement('div');
  menu.id = 'PaneMenu';
  menu.setAttribute('role', 'menu');
  menu.hidden = true;
  const checked = { steps: false, exact: false };
  let selection = [0, 0];

  function item(id, role, text, action, shortcut) {
    const element = document.createElement('div');
    element.id = id;
    element.setAttribute('role', role);
    element.tabIndex = -1;
    // The check mark is shown, not read: aria-checked tells it.
    const mark = document.createElement('span');
    mark.className = 'mark';
    mark.setAttribute('aria-hidden', 'true');
    element.append(mark, text);
    if (shortcut) {
      // Shown as a desktop menu shows it; aria-keyshortcuts tells it.
      const keys = document.createElement('span');
      keys.className = 'keys';
      keys.setAttribute('aria-hidden', 'true');
      keys.textContent = shortcut.replace('Control', 'Ctrl');
      element.append(keys);
      element.setAttribute('aria-keyshortcuts', shortcut);
    }
    element.addEventListener('mousemove', () => element.focus());
    // A disabled item stays as it is, and so does the menu.
    element.addEventListener('click', () => {
      if (element.getAttribute('aria-disabled') !== 'true')
        choose(action);
    });
    menu.appendChild(element);
    return element;
  }
  function checkItem(id, text, name) {
    const element = item(id, 'menuitemcheckbox', text, () => { checked[name] = !checked[name]; });
    return () => {
      element.setAttribute('aria-checked', String(checked[name]));
      element.firstChild.textContent = checked[name] ? '\u2713' : '';
    };
  }
  // The pane has the focus and its selection back when an action runs.
  const copy = item('PaneMenuCopy', 'menuitem', 'Copiar', () => document.execCommand('copy'));
  item('PaneMenuSelectAll', 'menuitem', 'Selecionar tudo', () => pane.select());
  function separator() {
    const line = document.createElement('div');
    line.setAttribute('role', 'separator');
    menu.appendChild(line);
  }
  separator();
  item('PaneMenuOpen', 'menuitem', 'Abrir um sistema...', () => files.open(), 'Control+O');
  item('PaneMenuSave', 'menuitem', 'Salvar a transcrição...', () => files.save(), 'Control+S');
  separator();
  const marks = [checkItem('PaneMenuSteps', 'Mostrar as etapas', 'steps'),
                 checkItem('PaneMenuExact', 'Comparar com a aritmética exata', 'exact')];
  item('PaneMenuEliminationOptions', 'menuitem', '@EliminationOptionsItemText@', eliminationOptions);
  const items = Array.from(menu.querySelectorAll('[role^="menuitem"]'));
  function show() {
    for (const mark of marks)
      mark();
    copy.setAttribute('aria-disabled', String(selection[0] === selection[1]));
  }
  document.body.appendChild(menu);

  function open(x, y) {
    clearTimeout(press);
    // Opened under a finger (a long press): its lift must not choose the item
    // it lands on, nor take the focus out of the menu.
    liftIgnored = fingers > 0;
    selection = [pane.selectionStart, pane.selectionEnd];
    show();
    menu.hidden = false;
    // Inside the viewport, as a platform's menu keeps itself.
    const width = menu.offsetWidth, height = menu.offsetHeight;
    menu.style.left = Math.max(0, Math.min(x, document.documentElement.clientWidth - width)) + 'px';
    menu.style.top = Math.max(0, Math.min(y, document.documentElement.clientHeight - height)) + 'px';
    items[0].focus();
  }
  function close() {
    if (menu.hidden)
      return;
    menu.hidden = true;
    pane.focus();
    pane.setSelectionRange(selection[0], selection[1]);
  }
  function choose(action) {
    close();
    action();
  }

  pane.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    // From the keyboard a browser may give a point outside the pane: then at
    // its top left corner.
    const box = pane.getBoundingClientRect();
    const inside = event.clientX >= box.left && event.clientX < box.right && event.clientY >= box.top &&
                   event.clientY < box.bottom;
    open(inside ? event.clientX : box.left + 8, inside ? event.clientY : box.top + 8);
  });
  // Shift+F10 and the context-menu key, where the browser makes no contextmenu
  // event of them.
  pane.addEventListener('keydown', (event) => {
    if (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey && !event.ctrlKey && !event.altKey)) {
      event.preventDefault();
      const box = pane.getBoundingClientRect();
      open(box.left + 8, box.top + 8);
    }
  });
  // A long press where the browser gives no contextmenu event for it.
  let press = null, fingers = 0, liftIgnored = false;
  pane.addEventListener('touchstart', (event) => {
    const touch = event.touches[0];
    clearTimeout(press);
    press = event.touches.length === 1 ? setTimeout(() => open(touch.clientX, touch.clientY), 600) : null;
  }, { passive: true });
  for (const name of ['touchend', 'touchmove', 'touchcancel'])
    pane.addEventListener(name, () => clearTimeout(press), { passive: true });
  document.addEventListener('touchstart', (event) => {
    fingers = event.touches.length;
  }, { capture: true, passive: true });
  // A lift cancelled makes no mouse events and no click of it.
  for (const name of ['touchend', 'touchcancel'])
    document.addEventListener(name, (event) => {
      fingers = event.touches.length;
      if (liftIgnored && event.cancelable)
        event.preventDefault();
      if (fingers === 0)
        liftIgnored = false;
    }, { capture: true, passive: false });

  menu.addEventListener('keydown', (event) => {
    const at = items.indexOf(document.activeElement);
    const move = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: items.length - 1 }[event.key];
    if (move !== undefined) {
      items[(move + items.length) % items.length].focus();
    } else if (event.key === 'Enter' || event.key === ' ') {
      if (at >= 0)
        items[at].click();
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      close();
    } else {
      return;
    }
    event.preventDefault();
  });
  menu.addEventListener('contextmenu', (event) => event.preventDefault());
  document.addEventListener('mousedown', (event) => {
    if (!menu.contains(event.target))
      close();
  }, true);
  window.addEventListener('blur', close);
  window.addEventListener('resize', close);

  return { showSteps: () => checked.steps, compareExact: () => checked.exact, close: close };
}
