#pragma once
// A widget that lies over its siblings on purpose (the start screen over the pages,
// a notice over the controls it disables) says so, and the fit checks let it.
#include <QWidget>

namespace ui {

inline constexpr char kCoverProperty[] = "_qb_cover";

inline void markCover(QWidget *w) { w->setProperty(kCoverProperty, true); }
inline bool isCover(const QWidget *w) { return w->property(kCoverProperty).toBool(); }

} // namespace ui
