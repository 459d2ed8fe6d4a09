/*
 * Presents the painted calendar to Qt's accessibility layer as a widget with child interfaces for
 * its title, buttons and days, although none of them is a widget. A child is known by its index: 0
 * for the title, 1 to 4 for the arrows, 5 for today, and 6 onwards for the days. CalendarInterface
 * creates a part at the first request, keeps its id and deletes it in its own destructor, while a
 * part answers by reading the model through its owner. The announce functions name children by the
 * same indexes, so the numbering must stay in step everywhere.
 */
#include "calendar/widget/calendar_accessible.h"

#include "calendar/widget/month_calendar.h"
#include "core/day_number.h"

#include <QAccessibleWidget>
#include <QStringList>
#include <vector>

namespace festorin::calendar {
namespace {

// Children in order: the title, the arrow buttons as numbered, the today button, the days.
constexpr int kTitle = 0, kToday = 5, kFirstDay = 6;

QString titleOf(const MonthCalendar& calendar) {
  const CalendarModel& m = calendar.model();
  return QString::fromStdString(
             calendar.regionalSettings().names.longMonths[std::size_t(m.month() - 1)]) +
         ' ' + QString::number(m.year());
}

// Gives a name such as "Dienstag, 5. März 2024", followed by the hints, with the words taken from
// the regional settings. dayOfWeek counts from 1, hence the step down to the array index.
QString dayName(const MonthCalendar& calendar, int date) {
  const DateNames& names = calendar.regionalSettings().names;
  const CivilDate d = civilDate(date);
  QStringList parts{QString::fromStdString(names.longWeekdays[std::size_t(dayOfWeek(date) - 1)]),
                    QStringLiteral("%1. %2 %3")
                        .arg(d.day)
                        .arg(QString::fromStdString(names.longMonths[std::size_t(d.month - 1)]))
                        .arg(d.year)};
  // hintText joins with the same separator. Skipping empty parts keeps a day without hints from
  // ending in a stray comma.
  for (const QString& hint : QString::fromStdString(calendar.model().hintText(date))
                                 .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
    parts << hint;
  return parts.join(QStringLiteral(", "));
}

class CalendarInterface;

// A painted piece of the calendar; it reads the calendar afresh on every question. Buttons and
// days can be pressed.
class CalendarPart : public QAccessibleInterface, public QAccessibleActionInterface {
public:
  CalendarPart(CalendarInterface& owner, int index) : owner_(owner), index_(index) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The title offers no action interface, and doAction relies on that when it takes an index
    // below kToday for an arrow.
    if (type == QAccessible::ActionInterface && index_ != kTitle)
      return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& action) override;

  bool isValid() const override;
  // A painted part has no QObject of its own; events about it are raised on the calendar with a
  // child index.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;

private:
  const MonthCalendar& calendar() const;
  // Index 6 is day 1 and lies in the first cell. With firstCell() 3, index 10 is day 5 in cell 7.
  int cell() const { return calendar().model().firstCell() + index_ - kFirstDay; }

  CalendarInterface& owner_;
  int index_;
};

class CalendarInterface : public QAccessibleWidget {
public:
  explicit CalendarInterface(MonthCalendar* calendar)
      : QAccessibleWidget(calendar, QAccessible::Grouping) {}
  ~CalendarInterface() override {
    // The parts are registered with QAccessible, so they are deleted through their ids. This must
    // happen here, as each part holds a reference to this object. An id of 0 marks an index that
    // was never asked for.
    for (QAccessible::Id id : parts_)
      if (id != 0)
        QAccessible::deleteAccessibleInterface(id);
  }

  // The cast holds because calendarFactory creates this interface just for objects that Qt matched
  // to the MonthCalendar class.
  MonthCalendar& calendar() const { return *static_cast<MonthCalendar*>(widget()); }

  // The count follows the month: 37 children with 31 days, 34 with 28.
  int childCount() const override { return kFirstDay + calendar().model().daysInShownMonth(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount())
      return nullptr;
    // parts_ grows on demand and does not shrink, so a part made for day 31 survives a shorter
    // month and is used again later. Until then isValid() reports it as invalid.
    if (std::size_t(index) >= parts_.size())
      parts_.resize(std::size_t(index) + 1, 0);
    QAccessible::Id& id = parts_[std::size_t(index)];
    if (id == 0)
      id = QAccessible::registerAccessibleInterface(
          new CalendarPart(const_cast<CalendarInterface&>(*this), index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < parts_.size(); ++i)
      if (parts_[i] != 0 && QAccessible::accessibleInterface(parts_[i]) == child)
        return int(i);
    return -1;
  }
  // The point and the part rectangles are both in screen coordinates. The search creates the parts
  // it passes that do not exist yet.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (QAccessibleInterface* part = child(i); part->rect().contains(x, y))
        return part;
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    return calendar().hasFocus() ? child(selectedIndex()) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    // A name or description set on the widget takes precedence; the defaults step in when it is
    // empty.
    if (t == QAccessible::Name && calendar().accessibleName().isEmpty())
      return QStringLiteral("Kalender");
    if (t == QAccessible::Description && calendar().accessibleDescription().isEmpty())
      return titleOf(calendar());
    return QAccessibleWidget::text(t);
  }

  int selectedIndex() const { return kFirstDay + calendar().model().day() - 1; }
  // Client rectangle of the calendar in global coordinates.
  QRect globalRect(const Rect& r) const {
    // The layout counts from the corner of the contents rectangle, so that offset is added before
    // mapping to the screen.
    const QPoint topLeft = calendar().contentsRect().topLeft() + QPoint(r.left, r.top);
    return QRect(calendar().mapToGlobal(topLeft), QSize(r.width(), r.height()));
  }

private:
  mutable std::vector<QAccessible::Id> parts_;
};

bool CalendarPart::isValid() const {
  return owner_.isValid() && index_ < owner_.childCount();
}

QWindow* CalendarPart::window() const {
  return owner_.window();
}

QAccessibleInterface* CalendarPart::parent() const {
  return &owner_;
}

const MonthCalendar& CalendarPart::calendar() const {
  return owner_.calendar();
}

QString CalendarPart::text(QAccessible::Text t) const {
  if (t != QAccessible::Name)
    return {};
  switch (index_) {
  case kTitle:
    return titleOf(calendar());
  case YearBack:
    return QStringLiteral("Vorheriges Jahr");
  case MonthBack:
    return QStringLiteral("Vorheriger Monat");
  case MonthForward:
    return QStringLiteral("Nächster Monat");
  case YearForward:
    return QStringLiteral("Nächstes Jahr");
  case kToday:
    return QStringLiteral("Heute");
  default:
    // The date is worked out from the month now on show, so the same part names another day after
    // a month change.
    return dayName(calendar(), calendar().model().cellDate(cell()));
  }
}

void CalendarPart::doAction(const QString& action) {
  // A client may still hold a part for a day that the present month lacks, so validity is checked
  // before anything is pressed.
  if (action != pressAction() || !isValid())
    return;
  MonthCalendar& c = owner_.calendar();
  // kToday is tested first; the indexes below it equal the ArrowButton values and can be cast, and
  // those above it start with day 1 at index 6.
  if (index_ == kToday)
    c.pressTodayButton();
  else if (index_ < kToday)
    c.pressArrowButton(ArrowButton(index_));
  else
    c.chooseDay(index_ - kFirstDay + 1);
}

QRect CalendarPart::rect() const {
  const Layout& l = calendar().model().layout();
  if (index_ == kTitle)
    return owner_.globalRect(l.title);
  if (index_ < kToday)
    return owner_.globalRect(l.arrowButton(ArrowButton(index_)));
  if (index_ == kToday)
    return owner_.globalRect(l.today);
  return owner_.globalRect(l.cellRect(cell()));
}

QAccessible::Role CalendarPart::role() const {
  if (index_ == kTitle)
    return QAccessible::StaticText;
  return index_ < kFirstDay ? QAccessible::Button : QAccessible::Cell;
}

QAccessible::State CalendarPart::state() const {
  QAccessible::State s;
  const MonthCalendar& c = calendar();
  // A hidden today button stays in the child list and is merely marked invisible; leaving it out
  // would shift the index of every day.
  if (!c.isVisible() || (index_ == kToday && !c.showToday()))
    s.invisible = true;
  if (!c.isEnabled())
    s.disabled = true;
  if (index_ >= kFirstDay) {
    s.selectable = true;
    s.focusable = true;
    // A cleared date still has a shown day, so date() is checked as well, or that day would be
    // reported as selected.
    if (index_ == owner_.selectedIndex() && c.date() != 0) {
      s.selected = true;
      s.focused = c.hasFocus();
    }
  }
  return s;
}

QAccessibleInterface* calendarFactory(const QString& className, QObject* object) {
  // Returning null for other classes lets Qt go on to its other factories.
  if (className == QLatin1String(MonthCalendar::staticMetaObject.className()) && object &&
      object->isWidgetType())
    return new CalendarInterface(static_cast<MonthCalendar*>(object));
  return nullptr;
}

} // namespace

void installCalendarAccessibility() {
  // The initializer of a local static runs once, so repeated calls do not install the factory
  // again.
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(calendarFactory);
    return true;
  }();
}

void announceSelectedDate(MonthCalendar& calendar) {
  if (!QAccessible::isActive())
    return;
  // This is the index selectedIndex() computes, so the event leads to the same part that
  // focusChild() returns.
  const int index = kFirstDay + calendar.model().day() - 1;
  QAccessibleEvent selection(&calendar, QAccessible::Selection);
  selection.setChild(index);
  QAccessible::updateAccessibility(&selection);
  // Focus is reported just while the calendar has it; otherwise a date set by the program would
  // seem to pull the focus away.
  if (calendar.hasFocus()) {
    QAccessibleEvent focus(&calendar, QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
  }
}

void announceMonth(MonthCalendar& calendar) {
  if (!QAccessible::isActive())
    return;
  QAccessibleEvent title(&calendar, QAccessible::NameChanged);
  title.setChild(kTitle);
  QAccessible::updateAccessibility(&title);
  // The reorder event names no child because the days as a whole change, in names and often in
  // number.
  QAccessibleEvent days(&calendar, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&days);
}

} // namespace festorin::calendar
