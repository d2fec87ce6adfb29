import { refill } from '../../core/controls.js';
import { $ } from '../../core/dom.js';
import { hooks } from '../../core/hooks.js';
import { t } from '../../core/i18n.js';
import { showError } from '../../core/status.js';
import { whileOnTab } from '../../core/tabs.js';
import { staleGuard } from '../../core/timing.js';
import { accountsChanged, activeAccount } from '../accounts/index.js';
import { forgetOwnedCapes, loadCapes } from './cape-actions.js';
import { capePreviewPanel, capeSections } from './cape-sections.js';
import { note } from './cards.js';
import { loadDefaultSkins } from './default-skins.js';
import { initDropZones } from './drop-zone.js';
import { detectWornSkin, markWorn, reloadSkins } from './skin-actions.js';
import { skinSections } from './skin-sections.js';
import { SK, skinsChanged } from './state.js';

const beginLoad = staleGuard();

function accountNotice() {
  if (SK.canApply) return null;
  const text = SK.acc
    ? 'Offline accounts have no skin. Sign in with a Microsoft account to use skins. You can still collect skins here.'
    : 'Add an account first (Account tab).';
  return note(t(text), 'sk-notice');
}

function renderSkins() {
  refill($('#skinsBox'), accountNotice(), capePreviewPanel(), skinSections(), capeSections());
}

const hasAccountChanged = () => activeAccount()?.id !== SK.acc?.id;

async function loadSkins() {
  const isStale = beginLoad();
  if (hasAccountChanged()) forgetOwnedCapes();
  SK.acc = activeAccount() ?? null;
  SK.canApply = SK.acc?.kind === 'microsoft';
  markWorn({});
  SK.defaults = await loadDefaultSkins();
  await reloadSkins().catch((error) => {
    SK.entries = [];
    showError(error);
  });
  if (isStale()) return;
  renderSkins();
  loadCapes();
  if (!SK.canApply) return;
  await detectWornSkin(SK.acc);
  skinsChanged.run();
}

export function init() {
  initDropZones();
  hooks.tabShown('skins').add(loadSkins);
  hooks.rerender.add(whileOnTab('skins', loadSkins));
  skinsChanged.add(whileOnTab('skins', renderSkins));
  // The account switcher is within reach on this tab too.
  accountsChanged.add(whileOnTab('skins', () => hasAccountChanged() && loadSkins()));
}
