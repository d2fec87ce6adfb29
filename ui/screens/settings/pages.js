import { $ } from '../../core/dom.js';
import { hooks } from '../../core/hooks.js';

/**
 * The pages in the order of the sidebar. `info` stands under a page's title, and `keywords` are
 * further words, English and German, by which the search finds the whole page.
 */
export const SET_TABS = [
  {
    id: 'account',
    label: 'Account',
    group: 'Personal',
    info: 'Sign in and manage your Minecraft accounts.',
    keywords: 'konto',
    icon: 'M12 3a9 9 0 1 0 0 18 9 9 0 0 0 0-18zM12 7a3 3 0 1 0 0 6 3 3 0 0 0 0-6zM6.5 18.5c2.5-3.5 8.5-3.5 11 0',
  },
  {
    id: 'general',
    label: 'General',
    group: 'App',
    info: 'Memory, Java and login defaults for new instances.',
    keywords: 'allgemein',
    icon: 'M12 5a7 7 0 1 0 0 14 7 7 0 0 0 0-14zM12 9.5a2.5 2.5 0 1 0 0 5 2.5 2.5 0 0 0 0-5zM12 2v3M12 19v3M2 12h3M19 12h3M5 5l2 2M17 17l2 2M5 19l2-2M17 7l2-2',
  },
  {
    id: 'layout',
    label: 'Interface',
    group: 'App',
    info: 'Language, sidebar and home page.',
    keywords: 'oberflaeche interface',
    icon: 'M3 4h18v16H3zM9 4v16M9 10h12',
  },
  {
    id: 'library',
    label: 'Library',
    group: 'App',
    info: 'How instances and search results are shown.',
    keywords: 'bibliothek',
    icon: 'M4 4v16M8.5 4v16M13 7v13M16.5 6.5L21 20',
  },
  {
    id: 'behavior',
    label: 'Behavior',
    group: 'App',
    info: 'What happens when the game starts, updates and confirmations.',
    keywords: 'verhalten',
    icon: 'M8 6h8a6 6 0 0 1 0 12H8A6 6 0 0 1 8 6zM6 12h4M8 10v4M15 13h.01M18 11h.01',
  },
  {
    id: 'shortcuts',
    label: 'Shortcuts',
    group: 'App',
    info: 'Keyboard shortcuts for quick actions.',
    keywords: 'kuerzel tastatur',
    icon: 'M2 5h20v14H2zM6 10h.01M10 10h.01M14 10h.01M18 10h.01M8 15h8',
  },
  {
    id: 'appearance',
    label: 'Appearance',
    group: 'Look',
    info: 'Themes, colors, background and fonts.',
    keywords: 'aussehen design',
    icon: 'M12 3a9 9 0 0 0 0 18c2 0 2-2 1.5-3s0-3 2-3H18c2 0 3-1 3-3a9 9 0 0 0-9-9zM7.5 12h.01M10 7.5h.01M15.5 8.5h.01',
  },
  {
    id: 'favorites',
    label: 'Favorites',
    group: 'Content',
    info: 'Mods you want in every new instance.',
    keywords: 'favoriten',
    icon: 'M12 3l2.8 5.9 6.2.8-4.6 4.4 1.2 6.4-5.6-3.1-5.6 3.1 1.2-6.4L3 9.7l6.2-.8z',
  },
  {
    id: 'sync',
    label: 'Instance sync',
    group: 'Content',
    info: 'Keep settings the same in all your instances.',
    keywords: 'synchronisieren abgleich übernehmen kopieren instanz',
    icon: 'M4 11a8 8 0 0 1 15-3M20 3v5h-5M20 13a8 8 0 0 1-15 3M4 21v-5h5',
  },
  {
    id: 'backup',
    label: 'Backup',
    group: 'Data',
    info: 'Export, import and reset your settings.',
    keywords: 'sicherung',
    icon: 'M4 4h12l4 4v12H4zM8 4v4h6M8 20v-7h8v7',
  },
];

export const pageBox = (id) => $(`#set-${id}`);

/** Builds a page anew, from the settings as they are now. */
export const buildSettingsTab = (id, { searching = false } = {}) =>
  hooks.settingsPage(id).run(pageBox(id), { searching });
