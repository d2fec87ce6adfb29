/**
 * Where screens meet without importing one another. A screen adds its functions in `init()`; they
 * run in the order of the screens in main.js.
 */
export class Hook {
  #handlers = [];

  add(handler) {
    this.#handlers.push(handler);
  }

  /** Calls every handler at once. The promise, which need not be awaited, waits for them all. */
  run(...args) {
    return Promise.all(this.#handlers.map((handler) => handler(...args)));
  }
}

/** One hook for each name. */
function hookFamily() {
  const members = new Map();
  return (name) => members.get(name) ?? members.set(name, new Hook()).get(name);
}

/** The stages of the start-up, in their order. None is awaited. */
export const startup = {
  /** The settings document has arrived and may be cleaned. */
  settingsLoaded: new Hook(),
  /** Language and theme are in place. */
  lookApplied: new Hook(),
  /** The first instance list has been drawn, or has failed. */
  instancesListed: new Hook(),
  /** The start tab is showing: time for background work. */
  finished: new Hook(),
};

/** Things that have happened, for any number of screens to follow. */
export const hooks = {
  /** `tabShown('home')`: the loaders of one tab. */
  tabShown: hookFamily(),
  /** (name) Another tab is showing. */
  tabChanged: new Hook(),
  /**
   * `settingsPage('account')`, (box, { searching }): the builders of one settings page. During a
   * settings search they build only the rows that can be found, and ask no outside service.
   */
  settingsPage: hookFamily(),
  /** (list) `refresh` has a new instance list, and waits for the handlers. */
  instancesLoaded: new Hook(),
  /** (id) Another screen has installed or updated content of the instance. */
  contentChanged: new Hook(),
  /** `instanceTabShown('screenshots')`, (instance): the loaders of one tab of the modern page. */
  instanceTabShown: hookFamily(),
  /** (instance) The Options tab has filled its name, memory and Java argument fields. */
  optionsFilled: new Hook(),
  /** The Options tab has stored the memory and the Java arguments. */
  memorySaved: new Hook(),
  /** (grid) The library has drawn its items; further sections may be appended. */
  libraryDrawn: new Hook(),
  /** The play, duplicate and delete buttons have followed the play state. */
  buttonsUpdated: new Hook(),
  /** (id) */
  gameRunning: new Hook(),
  /** (id, name, crashed, code) */
  gameExited: new Hook(),
  /** The language or the whole settings document has changed: draw everything again. */
  rerender: new Hook(),
};

/** Things that one screen does when others ask. */
export const requests = {
  /** (id) The instance's page, in the chosen layout. */
  openDetail: new Hook(),
  /** (id, tab) The modern instance page, on one of its tabs. */
  openInstanceTab: new Hook(),
  /** (instance) Ask, then update the instance to its modpack's newest version. */
  runModpackUpdate: new Hook(),
  /** (name) One page of the settings screen, which the caller has shown. */
  showSettingsTab: new Hook(),
  /** (instance) Copy the sync source's settings into a new instance. */
  offerInstanceSync: new Hook(),
  /** (instance, { force }) Install the favourites into an instance. */
  offerFavorites: new Hook(),
  /** Read the Bedrock state again. */
  loadBedrock: new Hook(),
};
