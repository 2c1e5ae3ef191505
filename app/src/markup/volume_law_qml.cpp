/*
 * Lets the markup convert between decibels and fader positions by the volume law in daw, and read
 * typed decibels.
 */
#include "volume_law_qml.hpp"

#include <daw/core/volume_law.hpp>

#include <QLocale>

#include <cmath>
#include <limits>

namespace zorvi {

double VolumeLawQml::dbToPosition(double db) const { return daw::volume_db_to_position(db); }

double VolumeLawQml::positionToDb(double position) const { return daw::volume_position_to_db(position); }

double VolumeLawQml::entryPosition(const QString& text) const {
  const QString trimmed = text.trimmed();
  bool ok = false;
  double db = QLocale().toDouble(trimmed, &ok);
  if (!ok) db = QLocale::c().toDouble(trimmed, &ok);
  // An infinity is refused here too, so it cannot pass for a very high or low level.
  if (!ok || !std::isfinite(db)) return std::numeric_limits<double>::quiet_NaN();
  return daw::volume_db_to_position(db);
}

}  // namespace zorvi
