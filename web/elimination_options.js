// The dialog of the pane menu's "Opções da eliminação...": the arithmetic and
// the pivoting of the runs to come. The choice starts as the program's own
// (x87, pairs) and holds until the page is left, never stored. Opened, the
// dialog shows the choice; t and the rounding are enabled only with the
// decimal arithmetic. OK (Enter anywhere but on "Cancelar") takes the
// controls' state once t is a whole number in range, else the browser says
// what is wrong and the dialog stays; "Cancelar" and Esc leave the choice as
// it was. Returns its open and the choice as a run passes it to the module
// (Page.cpp's PageRunOptions): arithmetic and pivoting as indices into the
// names below, in TArithmeticKind's and TPivoting's order, t, chop as 0 or 1.
function EliminationOptions(dialog) {
  'use strict';
  const arithmetics = ['x87', 'binary64', 'decimal'];
  const pivotings = ['pares', 'parcial', 'escala', 'total', 'nenhum'];
  const form = dialog.querySelector('form');
  const controls = form.elements;
  const decimal = document.getElementById('DecimalOptions');
  const ok = document.getElementById('EliminationOptionsOk');
  let choice = {arithmetic: 'x87', digits: 4, chop: false, pivoting: 'pares'};

  const showDecimal = () => {
    decimal.disabled = controls.arithmetic.value !== 'decimal';
  };
  function open() {
    controls.arithmetic.value = choice.arithmetic;
    controls.digits.value = String(choice.digits);
    controls.rounding.value = choice.chop ? 'chop' : 'round';
    controls.pivoting.value = choice.pivoting;
    showDecimal();
    dialog.showModal();
    // As a platform's dialog opens: on its first group's choice.
    form.querySelector('input[name="arithmetic"]:checked').focus();
  }
  form.addEventListener('change', showDecimal);
  // Every control's state, t and the rounding too while they are disabled
  // (as the next opening shows them); a disabled t out of range, which no
  // validation stops, keeps the last.
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const t = controls.digits.valueAsNumber;
    const taken = Number.isInteger(t) && t >= Number(controls.digits.min) && t <= Number(controls.digits.max);
    choice = {arithmetic: controls.arithmetic.value, digits: taken ? t : choice.digits,
              chop: controls.rounding.value === 'chop', pivoting: controls.pivoting.value};
    dialog.close();
  });
  // The browser's own Enter submits from some controls only; this one from
  // all of them, through the same validation as a click on OK.
  form.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.isComposing && event.target.tagName !== 'BUTTON') {
      event.preventDefault();
      form.requestSubmit(ok);
    }
  });
  document.getElementById('EliminationOptionsCancel').addEventListener('click', () => dialog.close());

  return {
    open: open,
    run: () => [arithmetics.indexOf(choice.arithmetic), choice.digits, choice.chop ? 1 : 0,
                pivotings.indexOf(choice.pivoting)],
  };
}
