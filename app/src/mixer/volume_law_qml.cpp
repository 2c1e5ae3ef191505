/*
 * Lets QML convert between decibels and fader positions, and turn typed decibel text into a
 * position.
 */
#include "mixer/volume_law_qml.hpp"

#include "widgets/number_text.hpp"

#include <daw/core/volume_law.hpp>

#include <limits>
#include <optional>

namespace zorvi {

double VolumeLawQml::dbToPosition(double db) const { return daw::volume_db_to_position(db); }

double VolumeLawQml::positionToDb(double position) const { return daw::volume_position_to_db(position); }

double VolumeLawQml::entryPosition(const QString& text) const
{
    const std::optional<double> db = typed_number(text.toStdString());
    // NaN marks text that is no number; callers must test with isNaN, as NaN equals nothing.
    if (!db) return std::numeric_limits<double>::quiet_NaN();
    return daw::volume_db_to_position(*db);
}

}  // namespace zorvi
