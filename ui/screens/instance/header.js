import { paintCover } from '../../core/covers.js';
import { $, el, fill } from '../../core/dom.js';
import { fmtDate, fmtPlaytime, loaderLabel } from '../../core/format.js';
import { t } from '../../core/i18n.js';
import { current, decorateMHeader } from '../../core/instance-page.js';
import { updateButtons } from '../../core/play-state.js';

export function renderMHeader() {
  const playtime = fmtPlaytime(current.played_secs);
  const facts = [
    t('{0} · Minecraft {1}', [loaderLabel(current), current.mc_version]),
    playtime && t('Played {0}', [playtime]),
    current.last_played && t('Last played {0}', [fmtDate(current.last_played)]),
  ];
  paintCover($('#mIcon'), current);
  $('#mName').textContent = $('#mCrumb').textContent = current.name;
  fill(
    $('#mMeta'),
    facts.filter(Boolean).map((fact) => el('span', {}, fact)),
  );
  decorateMHeader(current);
  updateButtons();
}
