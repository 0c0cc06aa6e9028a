// A formula dialog, built from its table's description: one row per quantity (its label,
// the field EditN, the unit box ComboBoxN or the fixed unit), the constants, "Вычислить"
// (Button1) and the Clear button (Button2). The core solves; the page writes what it says.
import { element } from './dom.js';
import { showSolution, hideSolution } from './solution.js';

function quantityRow(quantity) {
  const label = element('label', { for: quantity.field, id: quantity.label, class: 'quantity' },
    element('span', { class: 'name' }, quantity.name),
    element('span', { class: 'symbol' }, quantity.labelCaption.trim()));
  const field = element('input', {
    id: quantity.field, type: 'text', inputmode: 'decimal', autocomplete: 'off',
    autocapitalize: 'off', spellcheck: 'false', enterkeyhint: 'go',
  });
  let unit;
  if (quantity.unit.box) {
    unit = element('select', { id: quantity.unit.box, 'aria-label': `${quantity.printed}, единица` },
      ...quantity.unit.items.map((text, i) => element('option', { value: text }, quantity.unit.printedItems[i])));
    unit.value = quantity.unit.workingUnit;
  } else {
    unit = element('span', { id: quantity.unit.label, class: 'unit' }, quantity.unit.printed);
  }
  return { row: element('div', { class: 'row' }, label, field, unit), field, unit };
}

export function showDialog(main, core, table, decimalSymbol) {
  const rows = table.quantities.map(quantityRow);
  const alert = element('p', { role: 'alert', id: 'alert', class: 'alert' });
  const compute = element('button', { type: 'button', id: 'Button1', class: 'compute' }, 'Вычислить');
  const clear = element('button', {
    type: 'button', id: 'Button2', class: 'clear', 'aria-label': 'Очистить поля',
  }, table.clearCaption);
  const constants = table.constants.map((constant) =>
    element('p', { id: constant.label, class: 'constant' }, constant.shown));
  const solution = element('section', { id: 'solution', class: 'solution', hidden: true });
  const form = element('form', { class: 'dialog', id: table.name, 'aria-labelledby': 'caption' },
    element('h1', { id: 'caption' }, table.caption),
    element('p', { class: 'formula' }, table.formula),
    element('div', { class: 'rows' }, ...rows.map((each) => each.row)), ...constants, alert,
    element('div', { class: 'buttons' }, compute, clear));
  main.replaceChildren(element('p', { class: 'back' }, element('a', { href: '#' }, '← Все формулы')),
    form, solution);

  const dialog = new core.PageDialog(table.name, decimalSymbol);
  const texts = () => {
    const fields = new core.Texts();
    const units = new core.Texts();
    for (const { field, unit } of rows) {
      fields.push_back(field.value);
      units.push_back(unit instanceof HTMLSelectElement ? unit.value : '');
    }
    return [fields, units];
  };
  // Asks the core with the texts of the fields and unit boxes now.
  const ask = (question) => {
    const [fields, units] = texts();
    try {
      return JSON.parse(dialog[question](fields, units));
    } finally {
      fields.delete();
      units.delete();
    }
  };
  const solve = () => {
    const outcome = ask('solve');
    for (const written of outcome.written) document.getElementById(written.field).value = written.text;
    alert.textContent = outcome.failure ?? '';
    offered = outcome.offered;
    if (offered) showSolution(solution, ask('solution'));
    else hideSolution(solution);
  };
  // The solution is offered while every field and unit box holds what the pass left.
  let offered = false;
  const changed = () => {
    alert.textContent = '';
    if (!offered) return;
    const worked = ask('solution');
    if (worked === null) hideSolution(solution);
    else if (solution.hidden) showSolution(solution, worked);
  };

  compute.addEventListener('click', solve);
  clear.addEventListener('click', () => {
    for (const { field } of rows) field.value = '';
    changed();
  });
  // Enter in a field or a unit box computes; with Shift, Ctrl or Alt it does nothing.
  form.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || !(event.target instanceof HTMLInputElement || event.target instanceof HTMLSelectElement)) return;
    event.preventDefault();
    if (!event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey) solve();
  });
  form.addEventListener('submit', (event) => event.preventDefault());
  form.addEventListener('input', changed);
  form.addEventListener('change', changed);
  rows[0].field.focus({ preventScroll: true });
}
