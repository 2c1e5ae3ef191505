/*
 * Keeps a copy of a list model's notes and repaints only the parts of the picture that a change
 * touches. Model signals lead to row handlers that bring the copy up to date and ask for a redraw
 * of the affected boxes; whatever they can't place in the copy ends in a full reload. A subclass
 * supplies each note's box, the painting and the cursor, while selection, drag bookkeeping and
 * cursor changes are handled here. Once a repaint of the whole item is due, smaller requests are
 * skipped until the next frame takes it.
 */
#include "pianoroll/note_layer_item.hpp"

#include "pianoroll/note_list_model.hpp"

#include <QCursor>
#include <QHoverEvent>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zorvi {
namespace {

// In the order of `Field`, which indexes both this array and `roles_`. Velocity stays last, as
// resolve_roles() requires only the roles before it.
constexpr std::array<const char*, 5> role_names = {"id", "pitch", "start", "length", "velocity"};
enum Field { Id, Pitch, Start, Length, Velocity };

// Rounds outwards to whole pixels: a box from x 10.4 to 15.4 widens to 9.4 … 16.4 and covers
// pixels 9 up to 17.
QRect pixels_of(const Box& box)
{
    // A pixel more on each side: the edges are rounded to whole pixels when drawn.
    return QRectF(box.x, box.y, box.width, box.height).adjusted(-1, -1, 1, 1).toAlignedRect();
}

}  // namespace

NoteLayerItem::NoteLayerItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    // Not opaque, so whatever lies under the item shows between the notes.
    setOpaquePainting(false);
    setAntialiasing(false);
}

void NoteLayerItem::setNotes(const QVariant& notes)
{
    notes_ = notes;
    // Anything but an item model casts to null here, which empties the layer.
    follow(qobject_cast<QAbstractItemModel*>(notes.value<QObject*>()));
    Q_EMIT notesChanged();
}

void NoteLayerItem::setSelectedNote(int note_id)
{
    if (note_id == selected_) return;
    std::vector<int> changed = {selected_, note_id};
    // redraw_ids() looks ids up by binary search, so they must be in order.
    std::sort(changed.begin(), changed.end());
    selected_ = note_id;
    redraw_ids(changed);
    Q_EMIT selectedNoteChanged();
}

QVariantList NoteLayerItem::selectedNotes() const
{
    QVariantList ids;
    for (const int id : selected_together_) ids.push_back(id);
    return ids;
}

void NoteLayerItem::setSelectedNotes(const QVariantList& ids)
{
    std::vector<int> now;
    for (const QVariant& id : ids) now.push_back(id.toInt());
    std::sort(now.begin(), now.end());
    // Sorted and without repeats, as is_selected() and the set difference below need. The same ids
    // in another order, or listed twice, therefore count as no change.
    now.erase(std::unique(now.begin(), now.end()), now.end());
    if (now == selected_together_) return;
    // Only the notes that enter or leave the selection look otherwise.
    std::vector<int> changed;
    // Going from 1, 2, 3 to 2, 3, 4 redraws only 1 and 4.
    std::set_symmetric_difference(selected_together_.begin(), selected_together_.end(), now.begin(), now.end(),
                                  std::back_inserter(changed));
    selected_together_ = std::move(now);
    redraw_ids(changed);
    Q_EMIT selectedNotesChanged();
}

void NoteLayerItem::redraw_ids(const std::vector<int>& ids)
{
    if (whole_picture_due_ || ids.empty()) return;
    // A painted item repaints the one rectangle around every part it was asked for: asked once for it,
    // a marquee over thousands of notes costs one request, not one a note.
    QRect area;
    for (const daw::Note& note : rows_)
        if (std::binary_search(ids.begin(), ids.end(), note.id)) area |= pixels_of(shape(note));
    // Cut to the item, with a fractional size rounded up so that its last partial pixel still
    // counts.
    area &= QRect(0, 0, static_cast<int>(std::ceil(width())), static_cast<int>(std::ceil(height())));
    if (!area.isEmpty()) update(area);
}

bool NoteLayerItem::is_selected(int id) const
{
    return id == selected_ || std::binary_search(selected_together_.begin(), selected_together_.end(), id);
}

void NoteLayerItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickPaintedItem::geometryChange(now, before);
    // A picture of another size is painted anew whole, not only where notes changed in the same frame.
    if (now.size() != before.size()) redraw_all();
}

QRectF NoteLayerItem::note_rect(int id) const
{
    const daw::Note* note = find(id);
    if (!note) return {};
    const Box box = shape(*note);
    return {box.x, box.y, box.width, box.height};
}

const daw::Note* NoteLayerItem::find(int id) const
{
    if (id < 0) return nullptr;
    for (const daw::Note& note : rows_)
        if (note.id == id) return &note;
    return nullptr;
}

void NoteLayerItem::redraw_all()
{
    whole_picture_due_ = true;
    update();
}

QSGNode* NoteLayerItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data)
{
    // The frame now being made covers the whole picture, so later changes must ask for their own
    // parts again. Qt Quick holds the GUI thread while this runs, so the flag needs no lock.
    whole_picture_due_ = false;
    return QQuickPaintedItem::updatePaintNode(old, data);
}

void NoteLayerItem::redraw(const daw::Note& note)
{
    if (whole_picture_due_) return;
    const QRect area =
        pixels_of(shape(note))
            .intersected(QRect(0, 0, static_cast<int>(std::ceil(width())), static_cast<int>(std::ceil(height()))));
    if (!area.isEmpty()) update(area);
}

void NoteLayerItem::follow(QAbstractItemModel* model)
{
    // The links to the former model go first, or its signals would go on changing rows that now
    // mirror another one.
    for (const QMetaObject::Connection& link : links_) disconnect(link);
    links_.clear();
    model_ = model;
    // A NoteListModel is read directly through its rows; other models go through their roles.
    list_ = qobject_cast<const NoteListModel*>(model);
    roles_.fill(-1);
    if (model) {
        const auto whole = [this] { reload(); };
        // Removal is followed before it happens, moves and layout changes by a full reload. When
        // the model is destroyed, following null drops the pointers to it and empties the rows.
        links_ = {
            connect(model, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex& a, const QModelIndex& b) { rows_changed(a.row(), b.row()); }),
            connect(model, &QAbstractItemModel::rowsInserted, this,
                    [this](const QModelIndex&, int first, int last) { rows_inserted(first, last); }),
            connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    [this](const QModelIndex&, int first, int last) { rows_removed(first, last); }),
            connect(model, &QAbstractItemModel::rowsMoved, this, whole),
            connect(model, &QAbstractItemModel::modelReset, this, whole),
            connect(model, &QAbstractItemModel::layoutChanged, this, whole),
            connect(model, &QObject::destroyed, this, [this] { follow(nullptr); }),
        };
    }
    reload();
}

bool NoteLayerItem::resolve_roles()
{
    if (list_ || !model_) return true;
    if (roles_[Id] >= 0) return true;
    const QHash<int, QByteArray> names = model_->roleNames();
    for (std::size_t f = 0; f < role_names.size(); ++f) roles_[f] = names.key(role_names[f], -1);
    // A ListModel has its roles once it has a row; until then (or without them) nothing is drawn. A
    // list without velocities draws its notes at 0.
    if (std::all_of(roles_.begin(), roles_.begin() + Velocity, [](int role) { return role >= 0; })) return true;
    // Back to none at all: a partial set with an id role would pass the check above as complete
    // the next time.
    roles_.fill(-1);
    return false;
}

daw::Note NoteLayerItem::read(int row) const
{
    if (list_) return list_->rows()[static_cast<std::size_t>(row)];
    const QModelIndex at = model_->index(row, 0);
    const auto number = [&](Field f) { return roles_[f] < 0 ? QVariant() : at.data(roles_[f]); };
    return {number(Id).toInt(), number(Pitch).toInt(), number(Start).toFloat(), number(Length).toFloat(),
            number(Velocity).toInt()};
}

void NoteLayerItem::reload()
{
    rows_.clear();
    if (model_ && resolve_roles()) {
        const int n = model_->rowCount();
        rows_.reserve(static_cast<std::size_t>(n));
        for (int r = 0; r < n; ++r) rows_.push_back(read(r));
    }
    redraw_all();
}

void NoteLayerItem::rows_changed(int first, int last)
{
    // A range outside the kept rows means that the copy and the model no longer agree, so
    // everything is read again.
    if (first < 0 || last >= note_count()) return reload();
    for (int r = first; r <= last; ++r) {
        daw::Note& kept = rows_[static_cast<std::size_t>(r)];
        const daw::Note now = read(r);
        if (now == kept) continue;
        // Asked for twice, before and after the change: a note moved from beat 1 to beat 3 has to
        // vanish from the old place as well as appear in the new one.
        redraw(kept);
        kept = now;
        redraw(kept);
    }
}

void NoteLayerItem::rows_inserted(int first, int last)
{
    // The first rows of a ListModel bring its roles: read everything once they are known.
    if (roles_[Id] < 0 && !list_) return reload();
    // A first row equal to the count is an append and passes.
    if (first < 0 || first > note_count()) return reload();
    std::vector<daw::Note> added;
    added.reserve(static_cast<std::size_t>(last - first + 1));
    for (int r = first; r <= last; ++r) added.push_back(read(r));
    rows_.insert(rows_.begin() + first, added.begin(), added.end());
    for (const daw::Note& note : added) redraw(note);
}

void NoteLayerItem::rows_removed(int first, int last)
{
    if (first < 0 || last >= note_count()) return reload();
    // Redrawn before the erase, since the area to clear is worked out from the note itself.
    for (int r = first; r <= last; ++r) redraw(rows_[static_cast<std::size_t>(r)]);
    // `last` is inclusive but erase stops before its end, hence the 1: rows 2 to 4 are three
    // notes.
    rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
}

void NoteLayerItem::begin_drag(int id, Qt::CursorShape cursor)
{
    // The id must not be negative, as a negative one stands for no drag.
    drag_note_ = id;
    show_cursor(cursor);
}

void NoteLayerItem::mouseReleaseEvent(QMouseEvent*) { end_drag(); }

void NoteLayerItem::mouseUngrabEvent() { end_drag(); }

void NoteLayerItem::end_drag()
{
    // A release and the loss of the grab can both arrive for one drag; the first clears the id, so
    // drag_ended() runs once.
    if (drag_note_ < 0) return;
    drag_note_ = -1;
    drag_ended();
}

void NoteLayerItem::hoverMoveEvent(QHoverEvent* event)
{
    if (drag_note_ >= 0) return;  // the cursor of the drag stays until its release
    show_cursor(cursor_at(event->position()));
}

void NoteLayerItem::hoverLeaveEvent(QHoverEvent*)
{
    if (drag_note_ < 0) show_cursor(std::nullopt);
}

void NoteLayerItem::show_cursor(std::optional<Qt::CursorShape> shape)
{
    // Without a shape the cursor is unset rather than made an arrow, so that the item beneath can
    // show its own.
    if (shape == cursor_) return;
    cursor_ = shape;
    if (shape)
        setCursor(*shape);
    else
        unsetCursor();
}

}  // namespace zorvi
