#include "pianoroll/note_window_model.hpp"

#include <cmath>

namespace zorvi {
namespace {

constexpr std::array<const char*, 4> field_names = {"id", "pitch", "start", "length"};

// Half the view again on each side: a notch of the wheel (30 px) or a zoom step stays well inside.
QRectF grown(const QRectF& view) {
  return view.adjusted(-view.width() / 2, -view.height() / 2, view.width() / 2, view.height() / 2);
}

bool holds_notes(const QRectF& area) { return area.width() > 0 && area.height() > 0; }

}  // namespace

NoteWindowModel::NoteWindowModel(QObject* parent) : QSortFilterProxyModel(parent) {
  const auto counted = [this] { Q_EMIT countChanged(); };
  connect(this, &QAbstractItemModel::rowsInserted, this, counted);
  connect(this, &QAbstractItemModel::rowsRemoved, this, counted);
  connect(this, &QAbstractItemModel::modelReset, this, counted);
  connect(this, &QAbstractItemModel::layoutChanged, this, counted);
}

void NoteWindowModel::setNotes(const QVariant& notes) {
  notes_ = notes;
  roles_.fill(unresolved);
  // A list value (the state's empty start) is no model: nothing to show.
  setSourceModel(qobject_cast<QAbstractItemModel*>(notes.value<QObject*>()));
  Q_EMIT notesChanged();
}

void NoteWindowModel::setArea(const QRectF& area) {
  if (area == area_) return;
  area_ = area;
  Q_EMIT areaChanged();
  QRectF covered;
  if (holds_notes(area)) {
    const bool still_covered = covered_.contains(area) && area.width() * 4 > covered_.width() &&
                               area.height() * 4 > covered_.height();
    covered = still_covered ? covered_ : grown(area);
  }
  if (covered == covered_) return;
  covered_ = covered;
  refilter();
}

void NoteWindowModel::setPinnedNote(int note_id) {
  if (note_id == pinned_) return;
  pinned_ = note_id;
  Q_EMIT pinnedNoteChanged();
  refilter();
}

void NoteWindowModel::refilter() { invalidateRowsFilter(); }

int NoteWindowModel::role(Field field) const {
  int& found = roles_[field];
  if (found != unresolved) return found;
  const QAbstractItemModel* source = sourceModel();
  if (!source) return -1;
  const QHash<int, QByteArray> names = source->roleNames();
  for (auto it = names.begin(); it != names.end(); ++it)
    if (it.value() == field_names[field]) return found = it.key();
  return -1;
}

double NoteWindowModel::value(const QModelIndex& row, Field field) const {
  const int r = role(field);
  if (r < 0) return std::nan("");
  bool ok = false;
  const double v = row.data(r).toDouble(&ok);
  return ok ? v : std::nan("");
}

bool NoteWindowModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const {
  // Nothing pinned and no area (the inspector's window while no note is selected, as when a clip
  // opens): no row is read at all.
  if (pinned_ < 0 && !holds_notes(covered_)) return false;
  const QModelIndex row = sourceModel()->index(source_row, 0, source_parent);
  if (pinned_ >= 0 && value(row, Id) == pinned_) return true;
  if (!holds_notes(covered_)) return false;
  const double start = value(row, Start), length = value(row, Length), pitch = value(row, Pitch);
  // Comparisons with NaN are false: a note without a number is in no area.
  return start <= covered_.right() && start + std::fmax(length, 0.0) >= covered_.left() &&
         pitch + 1 >= covered_.top() && pitch <= covered_.bottom();
}

}  // namespace zorvi
