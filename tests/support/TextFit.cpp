/*
 * Checks whether shown texts fit. For each label, button, group box or title it works out the
 * lines as drawn: the platform's own lines for labels that draw their own text, otherwise Qt's
 * word wrap or a plain split on "\n". It then reports word-internal breaks, lines wider than the
 * room, text that falls below the bottom, and titles wider than the window. Each fault is one
 * string naming the window and the control.
 */
#include "support/TextFit.h"

#include "platform/LineBreaking.h"
#include "platform/RunningText.h"
#include "platform/WindowFlags.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>

namespace {

QString where(const QWidget *widget)
{
    const QWidget *window = widget->window();
    // For example, "MainForm/lblName". A top-level widget is its own window, so it shows its name
    // twice.
    return (window ? window->objectName() : QString()) + QLatin1Char('/') + widget->objectName();
}

QString shownText(QString text)
{
    // Only "\r\n" is turned into "\n"; a lone "\r" stays.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

} // namespace

QStringList qtWrappedLines(const QString &text, const QFont &font, int width)
{
    QStringList lines;
    // Each paragraph is laid out on its own, because a "\n" always starts a new line.
    for (const QString &paragraph : shownText(text).split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // setLineWidth lays the line out, after which textStart and textLength are valid. The
            // spaces left at a wrap point are trimmed so they don't count against the width.
            line.setLineWidth(width);
            lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
        // An empty paragraph, as in "a\n\nb", adds an empty line, and the height check counts it.
        if (paragraph.isEmpty())
            lines.append(QString());
    }
    return lines;
}

QStringList breaksInsideWords(const QString &text, const QStringList &lines)
{
    QStringList faults;
    const QString plain = shownText(text);
    // `from` moves past each matched line, so a repeated text matches its next occurrence rather
    // than the first.
    int from = 0;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        const int start = plain.indexOf(line, from);
        if (start < 0)
            break; // not the text's own characters: nothing to say where it broke
        // A line that starts the text or follows a forced break is never a fault. Otherwise, for
        // text "ab cd" with lines "ab" and "cd", "cd" starts at 3 and platform::mayBreakBefore
        // decides whether a break there is allowed.
        if (start > 0 && plain[start - 1] != QLatin1Char('\n') && !platform::mayBreakBefore(plain, start))
            faults.append(QStringLiteral("broken inside a word: \"%1／%2\"")
                              .arg(plain.mid(std::max(0, start - 6), std::min(start, 6)), plain.mid(start, 6)));
        // The spaces trimmed between lines are skipped by the next indexOf.
        from = start + int(line.size());
    }
    return faults;
}

QStringList labelTextFaults(const QLabel *label)
{
    QStringList faults;
    // Rich text and empty labels are not checked.
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return faults;
    const QFontMetrics metrics(label->font());
    QStringList lines;
    int width;
    if (platform::drawsOwnLines(label)) {
        lines = platform::shownLines(label);
        width = platform::shownTextWidth(label);
    } else {
        // contentsRect leaves out the frame, and the margin is taken off both sides.
        width = label->contentsRect().width() - 2 * label->margin();
        lines = label->wordWrap() ? qtWrappedLines(label->text(), label->font(), width)
                                  : shownText(label->text()).split(QLatin1Char('\n'));
    }
    for (const QString &fault : breaksInsideWords(label->text(), lines))
        faults.append(where(label) + QStringLiteral(": ") + fault);
    for (const QString &line : lines) {
        if (metrics.horizontalAdvance(line) > width)
            faults.append(QStringLiteral("%1: \"%2\" is %3 wide, the label %4").arg(where(label), line)
                              .arg(metrics.horizontalAdvance(line)).arg(width));
    }
    // A line is cut when even the foot of its letters falls below the label.
    const int height = platform::drawsOwnLines(label)
                           ? platform::shownTextHeight(label)
                           : metrics.lineSpacing() * int(lines.size() - 1) + metrics.height();
    // For example, with 3 lines, lineSpacing 15 and height 13, the text takes 15×2+13 = 43 pixels;
    // with descent 3 it fits a room of 40.
    const int room = label->contentsRect().height() - 2 * label->margin();
    if (height - metrics.descent() > room)
        faults.append(QStringLiteral("%1: %2 lines take %3 of %4 pixels: \"%5\"")
                          .arg(where(label)).arg(lines.size()).arg(height).arg(room).arg(lines.join(QLatin1Char('|'))));
    return faults;
}

QStringList windowTextFaults(const QWidget *window)
{
    QStringList faults;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // findChildren also reaches controls of child windows; the window() test keeps only this
        // window's own controls.
        if (label->window() == window)
            faults += labelTextFaults(label);
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->window() != window)
            continue;
        QString text = button->text();
        // "&" marks a shortcut letter and is not drawn, so it is taken out before measuring.
        text.remove(QLatin1Char('&'));
        if (text.isEmpty())
            continue;
        // A button's text stands between its margins; a tick box's or an option's beside its mark.
        const int room = qobject_cast<const QPushButton *>(button) == nullptr
                             ? button->width() - button->style()->pixelMetric(QStyle::PM_IndicatorWidth)
                                   - button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing)
                             : button->width() - 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
        // A push button has margins on both sides. Other buttons lose the width of their mark and
        // the gap beside it.
        const int needed = QFontMetrics(button->font()).horizontalAdvance(text);
        if (needed > room)
            faults.append(QStringLiteral("%1: \"%2\" is %3 wide, the room %4").arg(where(button), text).arg(needed).arg(room));
    }
    for (const QGroupBox *frame : window->findChildren<QGroupBox *>()) {
        // A caption is measured against the whole width of its frame.
        const int needed = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
        if (needed > frame->width())
            faults.append(QStringLiteral("%1: caption \"%2\" is %3 wide, the frame %4").arg(where(frame), frame->title())
                              .arg(needed).arg(frame->width()));
    }
    // Untitled windows are skipped, because there is no title to cut.
    if (!window->windowTitle().isEmpty() && window->width() < platform::titleBarWidth(window->windowTitle()))
        faults.append(QStringLiteral("%1: title \"%2\" needs %3, the window is %4").arg(window->objectName(), window->windowTitle())
                          .arg(platform::titleBarWidth(window->windowTitle())).arg(window->width()));
    return faults;
}

QStringList messageBoxFaults(const QMessageBox *box)
{
    QStringList faults;
    // The text label is found by the object name Qt's QMessageBox gives it; without it there is
    // nothing to measure.
    const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return {QStringLiteral("no text in the box")};
    // The width is worked out as for a plain label, so a box's lines are checked the same way.
    const int width = label->contentsRect().width() - 2 * label->margin();
    const QStringList lines = label->wordWrap() ? qtWrappedLines(label->text(), label->font(), width)
                                                : shownText(label->text()).split(QLatin1Char('\n'));
    faults += breaksInsideWords(label->text(), lines);
    const QFontMetrics metrics(label->font());
    for (const QString &line : lines) {
        if (metrics.horizontalAdvance(line) > width)
            faults.append(QStringLiteral("\"%1\" is %2 wide, the text %3").arg(line).arg(metrics.horizontalAdvance(line)).arg(width));
    }
    if (box->width() < platform::titleBarWidth(box->windowTitle()))
        faults.append(QStringLiteral("title \"%1\" needs %2, the box is %3").arg(box->windowTitle())
                          .arg(platform::titleBarWidth(box->windowTitle())).arg(box->width()));
    return faults;
}
