// The piano roll's notes as the views show them (`PianoRollState.notes`): one row per note, roles id,
// length, pitch, start and velocity. A publish matches rows to notes by id: a changed note updates its
// own row, a new one is inserted where it stands, a deleted one removes its row, so the delegate of
// every other note (a block under a drag among them) lives on across the republish. Main thread only.
#pragma once

#include <daw/midi/note.hpp>

#include "markup/row_list_model.hpp"

#include <QAbstractListModel>

#include <vector>

namespace zorvi {

class NoteListModel final : public RowListModel {
    Q_OBJECT

public:
    explicit NoteListModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const override { return static_cast<int>(rows_.size()); }

    void publish(const std::vector<daw::Note>& notes);
    const std::vector<daw::Note>& rows() const { return rows_; }

private:
    void remove_rows_without(const std::vector<daw::Note>& notes);
    void changed(int row);
    void flush_changes();

    std::vector<daw::Note> rows_;
    int run_first_ = -1, run_last_ = -1;  // a run of changed rows not yet reported
};

}  // namespace zorvi
