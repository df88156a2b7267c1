// Which font files a family comes from, as fontconfig matches it.
#pragma once

#include <QByteArray>
#include <QString>

namespace zyv {

struct MatchedFace
{
    QString family;  // the family of the face matched (another one where none has the name)
    QByteArray path; // empty where nothing matches
    int index = 0;   // the face's place in a collection
};

// The face fontconfig gives for the family at a weight (FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD).
MatchedFace matchedFace(const QString &family, int weight);

// A line naming the files the family's regular and bold faces match, with
// their sizes and times, and the versions of the libraries that lay text out:
// equal lines lay a text out alike. Empty where fontconfig matches nothing.
QString fontFilesFingerprint(const QString &family);

} // namespace zyv
