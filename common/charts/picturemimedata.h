// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QImage>
#include <QMimeData>

namespace common {

// A picture on the clipboard for other programs: PNG first, then every format Qt
// can write, each encoded once, on its first request, and served from that copy
// after, so that a program asking again and again costs no work. Qt's own image
// offer would encode the image anew for every request. This program reads the
// image itself.
class PictureMimeData : public QMimeData
{
    Q_OBJECT

public:
    explicit PictureMimeData(const QImage &image);

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    QImage m_image;
    mutable QHash<QString, QByteArray> m_encoded; // by MIME type, as asked for
};

} // namespace common
