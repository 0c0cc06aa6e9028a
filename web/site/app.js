// The page: the list of the formulas and, at #FormN, that formula's dialog. Everything the
// formulas and the number rules decide is the core's (physcalc_core.js, WebAssembly).
import createCore from './physcalc_core.js';
import { showList } from './list.js';
import { showDialog } from './dialog.js';
import { decimalSymbol } from './locale.js';

const main = document.getElementById('main');

function route(core, catalogue, symbol) {
  const name = decodeURIComponent(location.hash.slice(1));
  const table = catalogue.dialogs.find((dialog) => dialog.name === name);
  if (table) {
    showDialog(main, core, table, symbol);
    document.title = table.caption;
  } else {
    showList(main, catalogue);
    document.title = 'Вычисление физических формул';
  }
  performance.mark('editable');
}

async function start() {
  performance.mark('start');
  const core = await createCore();
  performance.mark('core');
  const symbol = decimalSymbol();
  const catalogue = JSON.parse(core.catalogue(symbol));
  performance.mark('catalogue');
  addEventListener('hashchange', () => route(core, catalogue, symbol));
  route(core, catalogue, symbol);
}

start().catch((error) => {
  main.textContent = `Не удалось запустить вычисления: ${error}`;
});

if ('serviceWorker' in navigator) {
  addEventListener('load', () => navigator.serviceWorker.register('sw.js'));
}
