// The piano roll's notes as the views show them (`PianoRollState.notes`): one row per note, roles id,
// length, pitch, start and velocity. A publish matches rows to notes by id: a changed note updates its
// own row, a new one is inserted where it stands, a deleted one removes its row, so the delegate of
// every other note (a block under a drag among them) lives on across the republish. Main thread only.
#pragma once

#include <daw/midi/note.hpp>

#include <QAbstractListModel>

#include <vector>

namespace zorvi {

class NoteListModel final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit NoteListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(rows_.size()); }
    // The row's values by role name; nothing outside the list.
    Q_INVOKABLE QVariant get(int row) const;

    void publish(const std::vector<daw::Note>& notes);
    const std::vector<daw::Note>& rows() const { return rows_; }

Q_SIGNALS:
    void countChanged();

private:
    void remove_rows_without(const std::vector<daw::Note>& notes);
    void changed(int row);
    void flush_changes();

    std::vector<daw::Note> rows_;
    int run_first_ = -1, run_last_ = -1;  // a run of changed rows not yet reported
};

}  // namespace zorvi
