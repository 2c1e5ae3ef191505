// The clip rows the arrangement and the clip pool draw from. Rows change one by one (a write tells the
// views which roles changed), so an edit costs the views one row, never a rebuild.
#pragma once

#include "markup/row_list_model.hpp"

#include <QAbstractListModel>
#include <QString>
#include <QVariant>

#include <optional>
#include <unordered_map>
#include <vector>

namespace zorvi {

// One clip as the arrangement shows it.
struct ClipRow {
    QString name;
    QString image;       // the waveform image's source ("image://waveform/<id>/<revision>"), empty for none
    float start = 0;     // beats
    int color = 0;       // palette index, 0 … 255
    float fade_in = 0;   // beats
    float fade_out = 0;  // beats
    float gain_db = 0;
    int id = 0;        // the clip id's low 32 bits
    float length = 0;  // beats
    int track = 0;     // the track id's low 32 bits (ids equal positions)
    bool is_midi = false;
    bool selected = false;  // part of the arrangement's multi-selection

    friend bool operator==(const ClipRow&, const ClipRow&) = default;
};

// Rows of ClipRow under the roles name, image, start, color, fadeIn, fadeOut, gainDb, id, length,
// track, isMidi and selected. Rows are found by id, never by position: a row's place is only the
// order in which it came.
class ClipListModel final : public RowListModel {
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        ImageRole,
        StartRole,
        ColorRole,
        FadeInRole,
        FadeOutRole,
        GainDbRole,
        IdRole,
        LengthRole,
        TrackRole,
        IsMidiRole,
        SelectedRole,
    };

    explicit ClipListModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const override { return static_cast<int>(rows_.size()); }
    const ClipRow& row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
    const std::vector<ClipRow>& rows() const { return rows_; }

    // The first row whose id is `clip_id`, found without reading the rows.
    std::optional<int> find(int clip_id) const;

    // Writes the row; the views hear of the roles that changed, and of nothing when none did.
    void replace(int index, const ClipRow& row);
    void append(const ClipRow& row);
    void remove(int index);
    void set_selected(int index, bool selected);
    // The start-up fill: every row at once.
    void reset(std::vector<ClipRow> rows);

private:
    // The first row at or after `from` with the id, by reading the rows.
    std::optional<std::size_t> scan_for(int clip_id, std::size_t from) const;
    // Points the id at its first row from `from` on, or forgets it when there is none.
    void refind(int clip_id, std::size_t from);
    bool is_first_row(int clip_id, std::size_t row) const;

    std::vector<ClipRow> rows_;
    std::unordered_map<int, std::size_t> first_row_;  // each id's first row
};

}  // namespace zorvi
