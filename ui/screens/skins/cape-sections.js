// The cape half of the tab: the preview, the capes that the account owns and the cape library.
import { classes, el, pressable } from '../../core/dom.js';
import { t, tr } from '../../core/i18n.js';
import * as actions from './cape-actions.js';
import {
  card,
  note,
  plainButton,
  removeButton,
  renameButton,
  skinSection,
  useButton,
} from './cards.js';
import { dropZone } from './drop-zone.js';
import { openCapeEditor } from './editor/index.js';
import { drawBackView, drawCapeFlat, figure, skinFigure } from './figure.js';
import { CP, SK, activeCape, previewCapeSrc, previewSkinSource } from './state.js';

function previewLabel() {
  if (!CP.preview) return activeCape()?.alias ?? t('No cape');
  return t(CP.preview.src ? 'Selected cape' : 'No cape');
}

export function capePreviewPanel() {
  const skin = previewSkinSource();
  const drawBack = (canvas, skinImage, capeImage) =>
    drawBackView(canvas, skinImage, skin?.variant === 'slim', capeImage);
  return el(
    'div',
    { className: 'cape-preview surface' },
    skinFigure('sk-fig big', skin),
    figure('sk-fig big', [skin?.image, previewCapeSrc()], drawBack),
    el(
      'div',
      { className: 'cp-text' },
      el('div', { className: 't' }, t('Preview')),
      note(previewLabel()),
      note(t('Click a cape below to see it on your skin.')),
    ),
  );
}

/** Without an image it is the card for wearing no cape. */
function capeCard({ name, image = null, inUse, buttons }) {
  const element = card({
    className: classes('cape-card', previewCapeSrc() === image && 'selected'),
    picture: image
      ? figure('cape-fig', [image], drawCapeFlat)
      : el('div', { className: 'cape-none' }, '✕'),
    view: { title: t(image ? 'Preview' : 'No cape'), onclick: () => actions.previewCape(image) },
    name,
    inUse,
    actions: buttons,
  });
  pressable(element.firstElementChild);
  return element;
}

const noCapeCard = () =>
  capeCard({
    name: t('No cape'),
    inUse: CP.owned.length > 0 && !activeCape(),
    buttons: activeCape() && useButton(() => actions.useCape(null)),
  });

const ownedCard = ({ id, alias, image, active }) =>
  capeCard({
    name: alias,
    image,
    inUse: active,
    buttons: [
      !active && useButton(() => actions.useCape(id)),
      plainButton(
        t('Edit a copy'),
        () => openCapeEditor({ name: alias, src: image }),
        t('Opens a copy in the cape editor'),
      ),
    ],
  });

function ownedHint() {
  if (!SK.canApply)
    return t('Sign in with a Microsoft account to choose between the capes you own.');
  if (CP.ownedError) return tr(CP.ownedError);
  if (!CP.ownedLoaded) return t('Loading your capes…');
  return CP.owned.length === 0 ? t('This account does not own any capes yet.') : null;
}

function ownedCapeSection() {
  const hint = ownedHint();
  const cards = SK.canApply && CP.ownedLoaded ? [noCapeCard(), ...CP.owned.map(ownedCard)] : [];
  if (hint) cards.push(note(hint, 'sk-hint'));
  if (CP.ownedError) cards.push(plainButton(t('Try again'), actions.loadCapes));
  return skinSection({ key: 'capes', title: t('Your capes'), count: CP.owned.length, cards });
}

const customCard = (cape) =>
  capeCard({
    name: cape.name,
    image: cape.image,
    buttons: [
      plainButton(t('Edit'), () =>
        openCapeEditor({ name: cape.name, src: cape.image, replaceId: cape.id }),
      ),
      plainButton(t('Export'), () => actions.exportCape(cape), t('Save as PNG file')),
      el(
        'div',
        { className: 'sk-icons' },
        renameButton(t('Rename cape'), () => actions.renameCape(cape)),
        removeButton(cape.name, t('The cape is removed from your library.'), () =>
          actions.removeCape(cape),
        ),
      ),
    ],
  });

const capeDropZone = () =>
  dropZone({
    className: 'compact',
    title: t('Drop a cape here or click to browse'),
    hint: t('PNG file, 64×32 pixels'),
    filterName: t('Cape (PNG, 64×32)'),
    addFile: 'cape_add_file',
    addData: 'cape_add_data',
    section: 'customCapes',
    reload: actions.reloadCustomCapes,
    existing: '"{0}" is already in your capes',
  });

const capeAdder = () =>
  el(
    'div',
    { className: 'cape-add' },
    note(
      t(
        'Minecraft only lets you wear capes your account owns. Custom capes are kept here to preview, edit and export as PNG for mods that load their own capes.',
      ),
    ),
    el(
      'div',
      { className: 'cape-add-row' },
      capeDropZone(),
      el('button', { className: 'primary', onclick: () => openCapeEditor() }, t('Create cape')),
    ),
  );

export const capeSections = () => [
  ownedCapeSection(),
  skinSection({
    key: 'customCapes',
    title: t('Custom capes'),
    count: CP.custom.length,
    intro: capeAdder(),
    cards: CP.custom.map(customCard),
    emptyText: t('No custom capes yet. Create one or add a PNG file.'),
  }),
];
