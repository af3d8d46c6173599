// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/charts/picturesavedialog.h"

#include "common/accessibility/announcement.h"
#include "common/charts/picturefile.h"
#include "common/widgets/partsetup.h"
#include "common/widgets/pasteguard.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>
#include <functional>

namespace common {

namespace {

struct FormatChoice {
    ChartPicture::Format format;
    const char *filter;
    const char *suffix;
};

// The formats the save dialog offers, in its order; their filters are shown translated.
constexpr FormatChoice kFormats[] = {
    {ChartPicture::Format::Png, QT_TRANSLATE_NOOP("common::PictureSaveDialog", "Рисунок PNG (*.png)"), "png"},
    {ChartPicture::Format::PngForPrint,
     QT_TRANSLATE_NOOP("common::PictureSaveDialog", "Рисунок PNG, вдвое больше точек (*.png)"), "png"},
    {ChartPicture::Format::Svg, QT_TRANSLATE_NOOP("common::PictureSaveDialog", "Векторный рисунок SVG (*.svg)"), "svg"},
    {ChartPicture::Format::Pdf, QT_TRANSLATE_NOOP("common::PictureSaveDialog", "Документ PDF (*.pdf)"), "pdf"},
};

// Runs `tell` as its watched widget takes the keyboard focus.
class FocusTeller : public QObject
{
public:
    FocusTeller(QObject *parent, std::function<void()> tell)
        : QObject(parent)
        , m_tell(std::move(tell))
    {
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_tell();
        return false;
    }

private:
    std::function<void()> m_tell;
};

} // namespace

PictureSaveDialog::PictureSaveDialog(QChartView *view, QObject *parent)
    : QObject(parent)
    , m_view(view)
{
}

std::optional<PictureSaveDialog::Choice> PictureSaveDialog::ask()
{
    static QString folder; // the folder of the last save in this session
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QStringList filters;
    for (const FormatChoice &choice : kFormats)
        filters << tr(choice.filter);
    if (!m_dialog) {
        m_dialog = new QFileDialog(m_view->window(), tr("Сохранить рисунок"));
        m_dialog->setAcceptMode(QFileDialog::AcceptSave);
        m_dialog->setNameFilters(filters);
        // The file finally written is asked about below, suffix included.
        m_dialog->setOption(QFileDialog::DontConfirmOverwrite);
        // Qt's own dialog, which takes the picture's options below its fields.
        m_dialog->setOption(QFileDialog::DontUseNativeDialog);
        addOptions();
        // The designed names of the dialog and its choices.
        setDesignedNames({
            {"SaveDialog", m_dialog},
            {"PictureScale", m_scaleChoice},
            {"Transparent", m_transparentChoice},
            {"PrintStyle", m_printChoice},
            {"WithControls", m_controlsChoice},
        });
        // Its file name, like every field of the programs, is pasted into without
        // waiting on the clipboard's owner.
        PasteGuard::installInWindow(m_dialog);
    }
    // Wherever the dialog and its questions leave the focus (on a bare X server, on
    // the root window), it comes back to the chart, as a window manager gives it back.
    const auto refocus = qScopeGuard([view = QPointer<QChartView>(m_view)] {
        if (!view)
            return;
        view->window()->activateWindow();
        view->setFocus(Qt::OtherFocusReason);
    });
    const QString name = QCoreApplication::applicationName() + QLatin1Char('-') + m_view->objectName().toLower();
    m_dialog->setDirectory(folder);
    m_dialog->selectFile(name + QStringLiteral(".png"));
    if (m_dialog->exec() != QDialog::Accepted || m_dialog->selectedFiles().isEmpty())
        return std::nullopt;
    QString path = m_dialog->selectedFiles().first();
    const QString selected = m_dialog->selectedNameFilter();
    const FormatChoice *choice = &kFormats[std::max<qsizetype>(0, filters.indexOf(selected))];
    // A suffix typed by hand chooses the format; without one, the filter's is added,
    // unless the name as typed is already taken by something that is no file.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty() && PictureFile::targetOf(path) != PictureFile::Target::Refused) {
        path += QLatin1Char('.') + QLatin1String(choice->suffix);
    } else if (suffix != QLatin1String(choice->suffix)) {
        for (const FormatChoice &other : kFormats)
            if (suffix == QLatin1String(other.suffix)) {
                choice = &other;
                break;
            }
    }
    folder = QFileInfo(path).absolutePath();
    // The dialog's own question comes before the suffix is added, so the question is
    // asked here, about the name that will be written, and only for a regular file:
    // anything else save() refuses.
    if (PictureFile::targetOf(path) == PictureFile::Target::RegularFile && !confirmReplace(path))
        return std::nullopt;
    return Choice{path, choice->format, options()};
}

void PictureSaveDialog::addOptions()
{
    auto grid = qobject_cast<QGridLayout *>(m_dialog->layout());
    if (!grid)
        return;
    const int row = grid->rowCount();
    auto sizeLabel = new QLabel(tr("Размер:"), m_dialog);
    m_scaleChoice = new QComboBox(m_dialog);
    for (PictureScale scale :
         {PictureScale::Screen, PictureScale::Twice, PictureScale::ColumnA4, PictureScale::ColumnA5})
        m_scaleChoice->addItem(QString::fromStdString(pictureScaleText(scale)), int(scale));
    sizeLabel->setBuddy(m_scaleChoice);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Beside Qt 6.4, Orca 43 names the box by its label but does not say its value, nor
    // its changes by Up and Down: both are told, the value as the box takes the focus.
    // Qt 6.8 gives the value itself, and Orca 48 says it on both.
    const auto tellSize = [this, sizeLabel] {
        announce(m_scaleChoice, sizeLabel->text() + QLatin1Char(' ') + m_scaleChoice->currentText());
    };
    connect(m_scaleChoice, &QComboBox::currentIndexChanged, m_scaleChoice, tellSize);
    m_scaleChoice->installEventFilter(new FocusTeller(m_scaleChoice, tellSize));
#endif
    grid->addWidget(sizeLabel, row, 0);
    grid->addWidget(m_scaleChoice, row, 1);
    m_transparentChoice = new QCheckBox(tr("Прозрачный фон (PNG и SVG)"), m_dialog);
    grid->addWidget(m_transparentChoice, row + 1, 1);
    m_printChoice = new QCheckBox(tr("Для печати: чёрным по белому, линии разного вида"), m_dialog);
    grid->addWidget(m_printChoice, row + 2, 1);
    // Only where the window lays edits over the chart.
    bool controls = false;
    for (QWidget *child : m_view->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        controls = controls || qobject_cast<QLineEdit *>(child) || child->findChild<QLineEdit *>();
    if (controls) {
        m_controlsChoice = new QCheckBox(tr("С полями ввода поверх графика"), m_dialog);
        grid->addWidget(m_controlsChoice, row + 3, 1);
    }
}

PictureOptions PictureSaveDialog::options() const
{
    PictureOptions options;
    if (m_scaleChoice)
        options.scale = PictureScale(m_scaleChoice->currentData().toInt());
    options.transparent = m_transparentChoice && m_transparentChoice->isChecked();
    options.printStyle = m_printChoice && m_printChoice->isChecked();
    options.withControls = m_controlsChoice && m_controlsChoice->isChecked();
    return options;
}

bool PictureSaveDialog::confirmReplace(const QString &path)
{
    QMessageBox question(QMessageBox::Question, tr("Сохранить рисунок"),
                         tr("Файл «%1» уже есть. Заменить его?").arg(QFileInfo(path).fileName()),
                         QMessageBox::Yes | QMessageBox::No, m_view->window());
    setDesignedNames({{"ReplaceQuestion", &question}});
    question.setDefaultButton(QMessageBox::No);
    question.setEscapeButton(QMessageBox::No);
    question.exec();
    return question.clickedButton() == question.button(QMessageBox::Yes);
}

} // namespace common
