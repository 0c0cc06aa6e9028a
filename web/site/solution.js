// The worked solution under the dialog: the table the desktop copies, and a button that
// copies it as HTML and as plain text.
import { element } from './dom.js';

async function copy({ html, plain }) {
  if (navigator.clipboard && window.ClipboardItem) {
    try {
      await navigator.clipboard.write([new ClipboardItem({
        'text/html': new Blob([html], { type: 'text/html' }),
        'text/plain': new Blob([plain], { type: 'text/plain' }),
      })]);
      return true;
    } catch {
      // Not allowed here (an insecure page, an older browser): the copy command below.
    }
  }
  const put = (event) => {
    event.clipboardData.setData('text/html', html);
    event.clipboardData.setData('text/plain', plain);
    event.preventDefault();
  };
  document.addEventListener('copy', put);
  try {
    return document.execCommand('copy');
  } finally {
    document.removeEventListener('copy', put);
  }
}

export function showSolution(section, solution) {
  const table = new DOMParser().parseFromString(solution.html, 'text/html').querySelector('table');
  const status = element('p', { role: 'status', class: 'copied' });
  const button = element('button', { type: 'button', id: 'CopySolution', class: 'copy' }, 'Копировать решение');
  button.addEventListener('click', async () => {
    status.textContent = (await copy(solution)) ? 'Решение скопировано' : 'Не удалось скопировать решение';
  });
  section.replaceChildren(element('h2', {}, 'Решение'),
    element('div', { class: 'worked' }, document.importNode(table, true)), button, status);
  section.hidden = false;
}

export function hideSolution(section) {
  section.hidden = true;
  section.replaceChildren();
}
