// Hides what a query does not find on the settings pages.
import { $, $$ } from '../../core/dom.js';
import { t } from '../../core/i18n.js';
import { SET_TABS, pageBox } from './pages.js';

/** Further words by which a whole panel is found, keyed by its English title. */
const SET_PANEL_KW = new Map([
  ['Accounts', 'login microsoft konto anmelden'],
  ['Offline account', 'cracked name spielername'],
  ['New instances', 'ram memory speicher arbeitsspeicher xmx xms mb'],
  ['Java', 'jvm jdk runtime laufzeit'],
  ['Advanced', 'azure client id login erweitert'],
  ['Theme', 'design dunkel hell dark light system'],
  ['Accent color', 'farbe akzent color'],
  ['Background', 'hintergrund wallpaper bild blur gradient verlauf'],
  [
    'Fine tuning',
    'schrift schriftart font größe zoom scale skalierung radius ecken dichte animationen',
  ],
  ['Language', 'sprache deutsch english'],
  ['Sidebar', 'seitenleiste navigation menü icons'],
  ['Home', 'start startseite'],
  ['Search results', 'suche scrollen seiten discover'],
  ['Library', 'bibliothek instanzen sortierung gruppen ansicht'],
  ['Instance page', 'instanz seite tabs layout'],
  ['Game start', 'spielstart minimieren verstecken logs absturz crash'],
  ['In the game', 'menü titelbildschirm minecraft'],
  ['Updates', 'aktualisieren automatisch intervall'],
  ['Confirmations', 'bestätigen fragen löschen'],
  ['Keyboard shortcuts', 'kürzel tastatur hotkeys'],
  ['Backup', 'sicherung export import'],
  ['Reset', 'zurücksetzen standard'],
  ['When you create an instance', 'favoriten neue instanz'],
  ['Source instance', 'quelle hauptinstanz vorlage synchronisieren'],
  ['What is synced', 'optionen einstellungen server resourcepacks shader config'],
  ['When it is synced', 'automatisch neue instanz start'],
]);

/** Lower case without accents, so that "ubernehmen" finds "Übernehmen". */
const normQ = (text) =>
  text
    .toLowerCase()
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '');

/** The query's words. A mark on its own is lost to the normalisation and leaves none. */
const wordsOf = (query) => normQ(query).split(/\s+/).filter(Boolean);

/** Gives a test for whether some texts, taken together, hold every word of `words`. */
function matcher(words) {
  return (...texts) => {
    const text = normQ(texts.join(' '));
    return words.every((word) => text.includes(word));
  };
}

/** Gives the number of hits. */
function filterPanel(panel, pageMatches, matches) {
  const [title, ...rows] = panel.children;
  const key = panel.dataset.k;
  const whole = pageMatches || matches(title.textContent, key, SET_PANEL_KW.get(key));
  let shown = 0;
  for (const row of rows.filter(({ hidden }) => !hidden)) {
    const isHit = !whole && matches(row.textContent);
    row.classList.toggle('sf-hit', isHit);
    row.classList.toggle('sf-hide', !whole && !isHit);
    if (whole || isHit) shown++;
  }
  panel.classList.toggle('sf-hide', !whole && shown === 0);
  return whole ? Math.max(shown, 1) : shown;
}

/** Gives the number of hits. */
function filterPage({ id, label, keywords }, matches) {
  const page = pageBox(id);
  const pageMatches = matches(t(label), label, keywords);
  let hits = 0;
  for (const panel of $$(':scope > .panel', page)) hits += filterPanel(panel, pageMatches, matches);
  page.dataset.title = t(label);
  page.hidden = hits === 0;
  return hits;
}

let currentQuery = '';
let queuedFrame = 0;

// Pages fill in late or redraw themselves, and must be filtered again.
const pageChanges = new MutationObserver(() => {
  cancelAnimationFrame(queuedFrame);
  queuedFrame = requestAnimationFrame(() => applySettingsFilter(currentQuery));
});

/** Shows only what holds every word of `query`, until the filter is removed. */
export function applySettingsFilter(query) {
  const words = wordsOf(query);
  if (words.length === 0) return;
  currentQuery = query;
  const matches = matcher(words);
  let total = 0;
  for (const tab of SET_TABS) {
    total += filterPage(tab, matches);
    pageChanges.observe(pageBox(tab.id), { childList: true, subtree: true });
  }
  $('#setNoResult').hidden = total > 0;
  $('#setCount').hidden = total === 0;
  $('#setCount').textContent = t('{0} results for "{1}"', [total, query]);
}

export function removeSettingsFilter() {
  pageChanges.disconnect();
  cancelAnimationFrame(queuedFrame);
  $('#setNoResult').hidden = $('#setCount').hidden = true;
  for (const marked of $$('.sf-hide, .sf-hit')) marked.classList.remove('sf-hide', 'sf-hit');
  for (const { id } of SET_TABS) delete pageBox(id).dataset.title;
}
