// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/charts/chartcursor.h"

#include "common/accessibility/announcement.h"
#include "common/sound/traceplayer.h"

#include <QChart>
#include <QChartView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>

namespace common {

namespace {

constexpr int kMarkerSize = 15;   // the outline's side, in pixels
constexpr int kSpeechPauseMs = 150; // a held key speaks once it rests this long

// The marker: a focus-like outline around the cursor's point, over the chart, transparent
// to the mouse. It is hidden whenever the chart's picture is taken.
class Marker : public QWidget
{
public:
    explicit Marker(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("chartCursorMarker"));
        setProperty("screenOnly", true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        resize(kMarkerSize, kMarkerSize);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect outer = rect().adjusted(0, 0, -1, -1);
        const QRect inner = outer.adjusted(1, 1, -1, -1);
        for (const QRect &r : {outer, inner}) {
            p.setPen(QPen(Qt::white, 1));
            p.drawRect(r);
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(r);
        }
    }
    void resizeEvent(QResizeEvent *) override
    {
        // Only the outline: the point below stays visible.
        setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(2, 2, -2, -2))));
    }
};

QValueAxis *axisOf(const QChart *chart, Qt::Orientation orientation)
{
    if (chart->series().isEmpty())
        return nullptr;
    for (QAbstractAxis *axis : chart->series().first()->attachedAxes())
        if (axis->orientation() == orientation && axis->isVisible())
            if (auto value = qobject_cast<QValueAxis *>(axis))
                return value;
    return nullptr;
}

} // namespace

ChartCursor *ChartCursor::install(QChartView *view, CursorPlan plan)
{
    return new ChartCursor(view, std::move(plan));
}

ChartCursor::ChartCursor(QChartView *view, CursorPlan plan)
    : QObject(view)
    , m_view(view)
    , m_viewport(view->viewport())
    , m_cursor(std::move(plan))
    , m_marker(new Marker(m_viewport))
{
    setObjectName(QStringLiteral("ChartCursor"));
    view->setFocusPolicy(Qt::StrongFocus);
    view->setToolTip(QString::fromStdString(cursorKeysHelp()));
    view->installEventFilter(this);
    m_viewport->installEventFilter(this);
    m_speech.setSingleShot(true);
    m_speech.setInterval(kSpeechPauseMs);
    connect(&m_speech, &QTimer::timeout, this, &ChartCursor::speak);
    // A redraw moves the point under the marker.
    for (QAbstractSeries *series : view->chart()->series())
        if (auto *xy = qobject_cast<QXYSeries *>(series))
            connect(xy, &QXYSeries::pointsReplaced, this, &ChartCursor::placeMarker);
    connect(view->chart(), &QChart::plotAreaChanged, this, &ChartCursor::placeMarker);
    connect(TracePlayer::instance(), &TracePlayer::finished, this, [this] { m_playing = false; });
}

TraceRange ChartCursor::range() const
{
    const QValueAxis *x = axisOf(m_view->chart(), Qt::Horizontal);
    const QValueAxis *y = axisOf(m_view->chart(), Qt::Vertical);
    if (!x || !y)
        return {};
    return {x->min(), x->max(), y->min(), y->max()};
}

std::optional<QPointF> ChartCursor::markerPosition() const
{
    const std::optional<ChartPoint> p = m_cursor.point();
    QChart *chart = m_view->chart();
    if (!p || chart->series().isEmpty() || !range().contains({p->x, p->y}))
        return std::nullopt;
    const QPointF scene = chart->mapToScene(chart->mapToPosition(QPointF(p->x, p->y), chart->series().first()));
    return QPointF(m_view->mapFromScene(scene));
}

void ChartCursor::placeMarker()
{
    const std::optional<QPointF> at = markerPosition();
    if (!at || !m_view->hasFocus()) {
        m_marker->hide();
        return;
    }
    m_marker->move(at->toPoint() - QPoint(kMarkerSize / 2, kMarkerSize / 2));
    m_marker->raise();
    m_marker->show();
    m_marker->update();
}

ToneTrace ChartCursor::trace() const
{
    return ToneSynthesiser::render(m_cursor.tracePoints(), range());
}

void ChartCursor::toggleTrace()
{
    TracePlayer *player = TracePlayer::instance();
    if (m_playing) {
        player->stop();
        m_playing = false;
        return;
    }
    player->stop();
    if (player->play(trace())) {
        m_playing = true;
        return;
    }
    static bool told = false; // said and shown once a run, then the program goes on in silence
    if (!told) {
        told = true;
        announce(m_view, QString::fromStdString(noSoundDeviceText()));
        showNoSoundNotice();
    }
}

void ChartCursor::showNoSoundNotice()
{
    // A line over the top of the plot area, where the eyes are while the key is
    // pressed: it goes by itself, lets the mouse through and is never in the
    // chart's picture.
    auto *notice = new QLabel(QString::fromStdString(noSoundDeviceText()), m_viewport);
    notice->setObjectName(QStringLiteral("noSoundNotice"));
    notice->setProperty("screenOnly", true);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setFocusPolicy(Qt::NoFocus);
    notice->setWordWrap(true);
    notice->setMargin(3);
    notice->setFrameShape(QFrame::Box);
    notice->setAutoFillBackground(true);
    QPalette palette = notice->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 225));
    palette.setColor(QPalette::WindowText, Qt::black);
    notice->setPalette(palette);
    const QRect plot = m_view->mapFromScene(m_view->chart()->plotArea()).boundingRect() & m_viewport->rect();
    const int width = std::max(plot.width() - 8, 120);
    notice->setFixedSize(width, notice->heightForWidth(width));
    notice->move(std::max(plot.left() + 4, 0), std::max(plot.top() + 4, 0));
    notice->show();
    QTimer::singleShot(NoSoundNoticeMs, notice, &QObject::deleteLater);
}

std::optional<TraceRange> ChartCursor::axes() const
{
    const TraceRange r = range();
    if (!(r.xMin < r.xMax && r.yMin < r.yMax))
        return std::nullopt;
    return r;
}

void ChartCursor::speak()
{
    m_speech.stop();
    announce(m_view, QString::fromStdString(m_cursor.spokenText(axes())), AnnouncementRepeat::Speak);
}

void ChartCursor::moved(bool repeated)
{
    placeMarker();
    if (repeated)
        m_speech.start();
    else
        speak();
}

bool ChartCursor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewport) {
        if (event->type() == QEvent::Resize)
            placeMarker();
        return false;
    }
    // A view being destroyed is a chart view no more (its viewport and the marker may be
    // gone already), but it still gets events: they are left alone.
    if (!qobject_cast<QChartView *>(watched))
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        placeMarker();
        return false;
    case QEvent::FocusOut:
        m_heldKey = 0; // its release goes elsewhere
        m_marker->hide();
        if (m_playing)
            toggleTrace();
        return false;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        // With detectable auto-repeat the X server repeats a held key as presses without
        // releases, which Qt does not mark as repeated.
        const bool repeated = key->isAutoRepeat() || key->key() == m_heldKey;
        m_heldKey = key->key();
        std::optional<PointCursor::Key> move;
        switch (key->key()) {
        case Qt::Key_Left: move = PointCursor::Key::Left; break;
        case Qt::Key_Right: move = PointCursor::Key::Right; break;
        case Qt::Key_Home: move = PointCursor::Key::Home; break;
        case Qt::Key_End: move = PointCursor::Key::End; break;
        case Qt::Key_Up: move = PointCursor::Key::Up; break;
        case Qt::Key_Down: move = PointCursor::Key::Down; break;
        case Qt::Key_Space:
            if (!repeated) // a held Space is one press
                toggleTrace();
            return true;
        default: return false;
        }
        if (m_cursor.press(*move)) {
            moved(repeated);
        } else if (!repeated) {
            // At an end: said so.
            m_speech.stop();
            announce(m_view, QString::fromStdString(m_cursor.spokenBlocked(*move, axes())),
                     AnnouncementRepeat::Speak);
        }
        return true;
    }
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->isAutoRepeat())
            return false;
        if (key->key() == m_heldKey)
            m_heldKey = 0;
        // The end of a held key: say where it stopped.
        if (m_speech.isActive())
            speak();
        return false;
    }
    default:
        return false;
    }
}

} // namespace common
