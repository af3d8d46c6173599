// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/application/titlewindow.h"

class QTimer;

namespace derivview {

// derivview's title window, 700 × 396: the title panel alone, closed by OK or by itself
// after 15 s.
class DerivTitle : public common::TitleWindow
{
    Q_OBJECT

public:
    explicit DerivTitle(QWidget *parent = nullptr);

private:
    QTimer *m_timer = nullptr;
};

} // namespace derivview
