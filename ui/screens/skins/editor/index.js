// The cape editor's dialog.
import { confirmDialog } from '../../../core/dialogs.js';
import { $, el, fill } from '../../../core/dom.js';
import { t } from '../../../core/i18n.js';
import { showError, toast } from '../../../core/status.js';
import { previewCape, storeCape } from '../cape-actions.js';
import { note } from '../cards.js';
import { drawBackView, drawCapeFlat, loadImage } from '../figure.js';
import { previewSkinSource } from '../state.js';
import { CapeDrawing } from './drawing.js';
import { HEIGHT, WIDTH, ceGuideSvg } from './layout.js';
import { attachPointer, resetTools, selectToolByKey, toolControls } from './tools.js';

const FLAT_PREVIEW_SCALE = 8;

/** The editor that is open: { canvas, drawing, replaceId, skinImage, slim }. */
let session;
let pendingFrame = 0;

function drawPreviews() {
  const { canvas, skinImage, slim } = session;
  drawBackView($('#cePrevBack'), skinImage, slim, canvas);
  drawCapeFlat($('#cePrevFlat'), canvas, FLAT_PREVIEW_SCALE);
}

function showChange() {
  const focused = document.activeElement;
  $('#ceUndo').disabled = !session.drawing.canUndo;
  $('#ceRedo').disabled = !session.drawing.canRedo;
  // A disabled button would swallow the shortcuts.
  if (focused?.disabled) session.canvas.focus();
  cancelAnimationFrame(pendingFrame);
  pendingFrame = requestAnimationFrame(drawPreviews);
}

/** An event handler that does something to the drawing. */
const edit = (change) => () => {
  change(session.drawing);
  showChange();
};

const undo = edit((drawing) => drawing.undo());
const redo = edit((drawing) => drawing.redo());
const clear = edit((drawing) => {
  drawing.beginStep();
  drawing.clear();
});

async function saveCape() {
  const { canvas, drawing, replaceId } = session;
  if (!drawing.hasOutside) return toast(t('Draw something on the outside first'), true);
  const name = $('#ceName').value.trim() || t('My cape');
  try {
    const image = await storeCape(canvas.toDataURL('image/png').split(',')[1], name, replaceId);
    // Closing first returns the keyboard to the button that the redraw is about to replace.
    $('#capeEditor').close();
    previewCape(image);
  } catch (error) {
    toast(String(error), true);
  }
}

async function closeCapeEditor() {
  const mayDiscard = () =>
    confirmDialog(
      t('Discard your drawing?'),
      t('The changes to this cape are not saved.'),
      t('Discard'),
    );
  if (!session.drawing.dirty || (await mayDiscard())) $('#capeEditor').close();
}

function askBeforeClosing(event) {
  event.preventDefault();
  closeCapeEditor();
}

function onKey(event) {
  // Refusing the dialog's "cancel" is not enough: a second Escape would close it regardless.
  if (event.key === 'Escape') return askBeforeClosing(event);
  if (event.target.matches('input:not([type="checkbox"], [type="color"])')) return;
  const key = event.key.toLowerCase();
  if (!event.ctrlKey && !event.metaKey) {
    if (!event.altKey) selectToolByKey(key);
  } else if (key === 'z' || key === 'y') {
    event.preventDefault();
    (key === 'y' || event.shiftKey ? redo : undo)();
  }
}

function checkbox(label, checked, apply) {
  const onchange = ({ target }) => apply(target.checked);
  return el(
    'label',
    { className: 'check' },
    el('input', { type: 'checkbox', checked, onchange }),
    label,
  );
}

const toolColumn = (guide) =>
  el(
    'div',
    { className: 'ce-tools', id: 'ceTools' },
    toolControls(),
    el(
      'div',
      { className: 'o-icon-btns' },
      el(
        'button',
        { id: 'ceUndo', className: 'm-btn', title: t('Ctrl+Z'), onclick: undo },
        t('Undo'),
      ),
      el(
        'button',
        { id: 'ceRedo', className: 'm-btn', title: t('Ctrl+Y'), onclick: redo },
        t('Redo'),
      ),
    ),
    el('button', { className: 'm-btn ce-clear', onclick: clear }, t('Clear')),
    checkbox(t('Show guide'), true, (on) => guide.classList.toggle('hide-guide', !on)),
    checkbox(t('Pixel grid'), false, (on) => guide.classList.toggle('show-grid', on)),
  );

const previewColumn = () =>
  el(
    'div',
    { className: 'ce-side' },
    el('div', { className: 't' }, t('Preview')),
    el('canvas', { id: 'cePrevBack', className: 'sk-fig big' }),
    note(t('Outside')),
    el('canvas', { id: 'cePrevFlat', className: 'cape-fig' }),
    note(t('Only the colored areas are used by the game.')),
  );

function editorBody(name) {
  const guide = ceGuideSvg();
  return el(
    'div',
    { id: 'ceBody', className: 'dialog-body' },
    el('h3', {}, t(session.replaceId ? 'Edit cape' : 'Cape editor')),
    el('label', {}, t('Name'), el('input', { id: 'ceName', maxLength: 32, value: name })),
    el(
      'div',
      { className: 'ce-main' },
      toolColumn(guide),
      el('div', { className: 'ce-board' }, session.canvas, guide),
      previewColumn(),
    ),
    el(
      'div',
      { className: 'row' },
      el('button', { onclick: closeCapeEditor }, t('Cancel')),
      el('button', { className: 'primary', onclick: saveCape }, t('Save cape')),
    ),
  );
}

/** Starts from the image `src`, if any. Saving replaces the library cape `replaceId`, if any. */
export async function openCapeEditor({ name, src, replaceId = null } = {}) {
  const canvas = el('canvas', { id: 'ceCanvas', width: WIDTH, height: HEIGHT, tabIndex: -1 });
  const context = canvas.getContext('2d', { willReadFrequently: true });
  if (!context) return showError(t('This view cannot draw.'));
  const skin = previewSkinSource();
  const [source, skinImage] = await Promise.all([src, skin?.image].map(loadImage));
  const drawing = new CapeDrawing(context);
  if (source) drawing.load(source);
  session = { canvas, drawing, replaceId, skinImage, slim: skin?.variant === 'slim' };
  attachPointer(canvas, drawing, showChange);

  const dialog = $('#capeEditor');
  fill(dialog, editorBody(name || t('My cape')));
  resetTools();
  drawPreviews();
  showChange();
  Object.assign(dialog, { onkeydown: onKey, oncancel: askBeforeClosing });
  if (!dialog.open) dialog.showModal();
}
