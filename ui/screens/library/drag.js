import { $$ } from '../../core/dom.js';
import { moveBefore, setGroup } from './arrange.js';
import { LIB } from './state.js';

function endDrag() {
  LIB.dragId = null;
  for (const element of $$('#grid :is(.dragging, .over, .drop)'))
    element.classList.remove('dragging', 'over', 'drop');
}

/** Lets `target` take a dragged instance other than `ownId`, showing `hoverClass` under it. */
function acceptDrops(target, hoverClass, ownId, onDrop) {
  const accepts = () => LIB.dragId !== null && LIB.dragId !== ownId;
  target.ondragenter = target.ondragover = (event) => {
    if (!accepts()) return;
    event.preventDefault();
    target.classList.add(hoverClass);
  };
  target.ondragleave = () => target.classList.remove(hoverClass);
  target.ondrop = (event) => {
    if (!accepts()) return;
    event.preventDefault();
    const id = LIB.dragId;
    endDrag();
    onDrop(id);
  };
  return target;
}

/** A header or an empty box that moves a dropped instance into its group. */
export const groupDropTarget = (target, groupId) =>
  acceptDrops(target, 'drop', null, (id) => setGroup(id, groupId));

/** A card or row that can be dragged, and in front of which others can be dropped. */
export function draggableItem(item, id) {
  item.draggable = true;
  item.ondragstart = ({ dataTransfer }) => {
    LIB.dragId = id;
    dataTransfer.effectAllowed = 'move';
    dataTransfer.setData('text/plain', id);
    item.classList.add('dragging');
  };
  item.ondragend = endDrag;
  return acceptDrops(item, 'over', id, (dragged) => moveBefore(dragged, id));
}
