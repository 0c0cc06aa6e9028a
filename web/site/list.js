// The formulas by the menus' grades ("Формулы 8", …), each a link to its dialog, with a
// search over the captions and the formulas.
import { element } from './dom.js';

// Lower case, and "ё" as "е", as a pupil may type either.
const folded = (text) => text.toLocaleLowerCase('ru').replaceAll('ё', 'е');

export function showList(main, catalogue) {
  const search = element('input', {
    type: 'search', id: 'search', placeholder: 'Поиск: название или формула',
    'aria-label': 'Поиск по названиям и формулам', autocomplete: 'off', enterkeyhint: 'search',
  });
  const nothing = element('p', { id: 'nothing', class: 'nothing', hidden: true }, 'Ничего не найдено');
  // A grade with no formula yet is not listed.
  const grades = catalogue.dropDowns.filter((dropDown) =>
    catalogue.dialogs.some((dialog) => dialog.dropDown === dropDown.name));
  const sections = grades.map((dropDown) => {
    const items = catalogue.dialogs
      .filter((dialog) => dialog.dropDown === dropDown.name)
      .map((dialog) => {
        const item = element('li', {},
          element('a', { href: `#${dialog.name}` },
            element('span', { class: 'caption' }, dialog.menuCaption),
            element('span', { class: 'formula' }, dialog.formula)));
        item.dataset.words = folded(`${dialog.menuCaption} ${dialog.caption} ${dialog.formula}`);
        return item;
      });
    return element('section', { class: 'grade' },
      element('h2', {}, dropDown.caption), element('ul', { class: 'formulas' }, ...items));
  });
  main.replaceChildren(element('h1', { class: 'visually-hidden' }, 'Формулы'), search, ...sections, nothing);

  search.addEventListener('input', () => {
    const words = folded(search.value).split(/\s+/).filter(Boolean);
    let shown = 0;
    for (const section of sections) {
      let inSection = 0;
      for (const item of section.querySelectorAll('li')) {
        const match = words.every((word) => item.dataset.words.includes(word));
        item.hidden = !match;
        inSection += match;
      }
      section.hidden = inSection === 0;
      shown += inSection;
    }
    nothing.hidden = shown > 0;
  });
}
