#pragma once
// `NoteWindow`: the notes of a piano roll that lie in or near the part of its grid on screen, for a
// view that makes an item per note it shows (the inspector's editor, made for the pinned note alone;
// the grid's blocks and the lane's bars are drawn by one item each, `NoteBlocks` and `VelocityBars`). A clip of thousands of notes then costs its views what the screen shows: a note far from
// the view has no item, and a scroll or an edit touches only the items near the view.
//
//   NoteWindow { notes: PianoRollState.notes; area: Qt.rect(firstBeat, lowPitch, beats, pitches);
//                pinnedNote: PianoRollState.selectedNote }
//
// `notes` is any list model with the roles id, pitch, start and length (the application's
// NoteListModel, or a ListModel); anything else shows nothing. The rows are the source's, in its
// order, under its role names, and follow its edits row by row.
//
// `area` is in beats across (x, width) and pitches up (y the lowest, height the count): a note is
// in it when its span [start, start + length] meets [x, x + width] and its row [pitch, pitch + 1]
// meets [y, y + height]. An area without width or height holds no note. The window shows the notes
// of a wider area around it, half its size again on each side, and keeps that wider area while the
// view stays within it, so a scroll step or a zoom step costs the notes that come into view and no
// pass over the whole clip; only when the view leaves it (or has shrunk to a quarter of it) are the
// source's rows looked over again.
//
// `pinnedNote` (a note id, −1 for none) is shown wherever it lies: the note under a drag keeps its
// item when the drag takes it out of view.

#include <QRectF>
#include <QSortFilterProxyModel>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace zorvi {

class NoteWindowModel : public QSortFilterProxyModel {
  Q_OBJECT
  QML_NAMED_ELEMENT(NoteWindow)
  Q_PROPERTY(QVariant notes READ notes WRITE setNotes NOTIFY notesChanged)
  Q_PROPERTY(QRectF area READ area WRITE setArea NOTIFY areaChanged)
  Q_PROPERTY(int pinnedNote READ pinnedNote WRITE setPinnedNote NOTIFY pinnedNoteChanged)
  Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
  explicit NoteWindowModel(QObject* parent = nullptr);

  QVariant notes() const { return notes_; }
  void setNotes(const QVariant& notes);
  QRectF area() const { return area_; }
  void setArea(const QRectF& area);
  int pinnedNote() const { return pinned_; }
  void setPinnedNote(int note_id);
  int count() const { return rowCount(); }

  // The area whose notes are shown now (the view's, grown): for the tests.
  QRectF coveredArea() const { return covered_; }

Q_SIGNALS:
  void notesChanged();
  void areaChanged();
  void pinnedNoteChanged();
  void countChanged();

protected:
  bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
  enum Field { Id, Pitch, Start, Length };
  // The source's role number of a field, −1 while it has none (a ListModel's roles appear with its
  // first row, so an unknown one is looked up again).
  int role(Field field) const;
  double value(const QModelIndex& row, Field field) const;
  void refilter();

  QVariant notes_;
  QRectF area_;
  QRectF covered_;
  int pinned_ = -1;
  static constexpr int unresolved = -2;
  mutable std::array<int, 4> roles_{unresolved, unresolved, unresolved, unresolved};
};

}  // namespace zorvi
