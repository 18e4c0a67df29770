#pragma once
// The fit walk: every window of the program, after each family layout and in each
// language, fits a 1024x768 screen (minimum size at most 1024x740), shows each text
// whole in its room, keeps its controls apart, and shows no German text that the
// catalogue translates. A family's test hands its own layouts to walk(); a window
// never shown is laid out as its showing would lay it out, without running its
// show handlers, and the hidden pages of a tab widget are walked as well.
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace fit {

inline constexpr QSize kMaxMinimum{1024, 740};

enum class Language { German, English, French };
inline constexpr Language kAllLanguages[] = {Language::German, Language::English, Language::French};

QString languageName(Language language);

// A family layout: its name and how a test brings it onto the windows (a decoded
// fixture block, an opened file, ...). The start screen needs no load.
struct Layout {
    QString name;
    std::function<void()> load;
};

// Switches the program to `language` as the menu does (the built catalogues are taken
// from the build folder); ends on the start screen.
void switchLanguage(Language language);

// Lays out a window, and every panel in it, as showing it would; runs no handler.
void layOut(QWidget *window);

// The faults of one window as it stands, each "window: where: what".
QStringList checkWindow(QWidget *window, Language language);
// The faults of every window of the program.
QStringList checkAllWindows(Language language);

// Switches to each language once, loads each layout in turn and walks every window
// after it; the faults, each prefixed with language and layout.
QStringList walk(const std::vector<Layout> &layouts, const std::vector<Language> &languages =
                                                          {std::begin(kAllLanguages), std::end(kAllLanguages)});

} // namespace fit
