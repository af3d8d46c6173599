// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/charts/picturemimedata.h"

#include <QBuffer>
#include <QImageWriter>

namespace common {

namespace {

const QString kImage = QStringLiteral("application/x-qt-image");

// The MIME types of the formats Qt writes, PNG first.
const QStringList &imageTypes()
{
    static const QStringList types = [] {
        QStringList list{QStringLiteral("image/png")};
        for (const QByteArray &format : QImageWriter::supportedImageFormats()) {
            const QString type = QLatin1String("image/") + QString::fromLatin1(format.toLower());
            if (!list.contains(type))
                list << type;
        }
        return list;
    }();
    return types;
}

} // namespace

PictureMimeData::PictureMimeData(const QImage &image)
    : m_image(image)
{
}

QStringList PictureMimeData::formats() const
{
    // The image's own type is left out: Qt would offer the image formats for it
    // and encode the image anew for each request.
    return imageTypes();
}

bool PictureMimeData::hasFormat(const QString &mimeType) const
{
    return imageTypes().contains(mimeType);
}

QVariant PictureMimeData::retrieveData(const QString &mimeType, QMetaType type) const
{
    Q_UNUSED(type);
    if (mimeType == kImage)
        return m_image;
    if (!hasFormat(mimeType))
        return {};
    auto found = m_encoded.constFind(mimeType);
    if (found == m_encoded.constEnd()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        m_image.save(&buffer, mimeType.mid(6).toLatin1().toUpper().constData());
        found = m_encoded.insert(mimeType, bytes); // kept also when empty: not tried again
    }
    return *found;
}

} // namespace common
