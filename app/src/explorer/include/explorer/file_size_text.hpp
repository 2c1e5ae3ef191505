#pragma once
// The size column of the explorer's browser rows. Sizes are 64-bit from the listing to the text: a
// file of 3 GiB reads "3072 MB", not the low 32 bits of its size.
//
// No size (0 or less) reads "Drive" for a drive and "—" for anything else; then whole bytes "B",
// kibibytes "KB" from 1024 and mebibytes "MB" from 1048576, the quotient cut to a whole number (1535
// bytes are "1 KB": a size never reads larger than the file is).
//
// `FileSizeText` is the markup's face of it: one instance per window engine, stateless. The markup
// holds the size as a number (a double, exact for every whole number up to 2^53).

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <string>

namespace zorvi {

std::string file_size_text(std::int64_t bytes, bool is_drive);

class FileSizeTextFormatter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(FileSizeText)
    QML_SINGLETON

public:
    explicit FileSizeTextFormatter(QObject* parent = nullptr) : QObject(parent) {}

    // A size that is not a number counts as none; one beyond 64 bits reads as the largest.
    Q_INVOKABLE QString of(double bytes, bool isDrive) const;
};

}  // namespace zorvi
