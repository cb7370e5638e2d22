// The simulated input of the window's tests: Qt's test library where the build
// has it. The Windows kit has none, so there the few calls the tests use are
// our own, delivering the same events the same way: a key press goes first
// to the shortcuts (as the toolkit's own key handling does), modifier keys
// are pressed around the key, a click is a press and a release, a double
// click is what a system sends (press, release, double click, release).
#pragma once

#ifdef KESTRIN_HAVE_QTTEST
#include <QSignalSpy>
#include <QTest>
#else
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <functional>

// The toolkit's own first step for a key press, exported by Qt GUI: true when
// a shortcut took the key.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods,
                                               const QString& text = QString(),
                                               bool autorep = false, ushort count = 1);

namespace QTest {

namespace stand_in {

inline Qt::MouseButtons& ButtonsHeld() {
  static Qt::MouseButtons held;
  return held;
}

inline void Mouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button,
                  Qt::KeyboardModifiers modifiers, QPoint pos) {
  if (pos.isNull()) pos = widget->rect().center();
  ButtonsHeld().setFlag(button, type != QEvent::MouseButtonRelease);
  const QPointF local(pos);
  QMouseEvent event(type, local, widget->mapToGlobal(local), button, ButtonsHeld(), modifiers);
  QApplication::sendEvent(widget, &event);
}

// The text a key gives: letters (capitals with Shift), digits and space.
inline QString TextOf(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z)
    return QString(QChar((modifiers & Qt::ShiftModifier ? 'A' : 'a') + (key - Qt::Key_A)));
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space)
    return QString(QChar(static_cast<char16_t>(key)));
  return QString();
}

inline void Key(QWidget* widget, bool press, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  const QString text = TextOf(key, modifiers);
  QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text);
  if (press && qt_sendShortcutOverrideEvent(widget, static_cast<ulong>(event.timestamp()), key,
                                            modifiers, text))
    return;
  QApplication::sendEvent(widget, &event);
}

}  // namespace stand_in

inline void mousePress(QWidget* widget, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers = {}, QPoint pos = QPoint()) {
  stand_in::Mouse(widget, QEvent::MouseButtonPress, button, modifiers, pos);
}

inline void mouseRelease(QWidget* widget, Qt::MouseButton button,
                         Qt::KeyboardModifiers modifiers = {}, QPoint pos = QPoint()) {
  stand_in::Mouse(widget, QEvent::MouseButtonRelease, button, modifiers, pos);
}

inline void mouseClick(QWidget* widget, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers = {}, QPoint pos = QPoint()) {
  mousePress(widget, button, modifiers, pos);
  mouseRelease(widget, button, modifiers, pos);
}

inline void mouseDClick(QWidget* widget, Qt::MouseButton button,
                        Qt::KeyboardModifiers modifiers = {}, QPoint pos = QPoint()) {
  mouseClick(widget, button, modifiers, pos);
  stand_in::Mouse(widget, QEvent::MouseButtonDblClick, button, modifiers, pos);
  mouseRelease(widget, button, modifiers, pos);
}

inline void keyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  if (!widget) widget = QApplication::focusWidget();
  const std::pair<Qt::KeyboardModifier, Qt::Key> keys[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                                                           {Qt::ControlModifier, Qt::Key_Control},
                                                           {Qt::AltModifier, Qt::Key_Alt}};
  Qt::KeyboardModifiers held;
  for (const auto& [modifier, modifierKey] : keys)
    if (modifiers & modifier) {
      stand_in::Key(widget, true, modifierKey, held);
      held |= modifier;
    }
  stand_in::Key(widget, true, key, modifiers);
  stand_in::Key(widget, false, key, modifiers);
  for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
    if (modifiers & it->first) {
      held &= ~it->first;
      stand_in::Key(widget, false, it->second, held);
    }
}

// Types text a character at a time, each character a key press and release
// that carries it.
inline void keyClicks(QWidget* widget, const QString& text) {
  if (!widget) widget = QApplication::focusWidget();
  for (const QChar c : text)
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(widget, &event);
    }
}

template <typename Done>
bool qWaitFor(Done done, int timeout = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeout) return done();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::msleep(5);
  }
  return true;
}

inline void qWait(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::msleep(5);
  }
}

inline bool qWaitForWindowExposed(QWidget* widget, int timeout = 5000) {
  return qWaitFor(
      [widget] { return widget->windowHandle() && widget->windowHandle()->isExposed(); }, timeout);
}

}  // namespace QTest
// Counts a signal's emissions: all the tests ask of Qt's spy.
class QSignalSpy {
 public:
  template <typename Object, typename Signal>
  QSignalSpy(const Object* sender, Signal signal)
      : connection_(QObject::connect(sender, signal, &context_, [this] { ++count_; })) {}
  ~QSignalSpy() { QObject::disconnect(connection_); }
  QSignalSpy(const QSignalSpy&) = delete;
  QSignalSpy& operator=(const QSignalSpy&) = delete;
  int count() const { return count_; }
  void clear() { count_ = 0; }

 private:
  QObject context_;
  int count_ = 0;
  QMetaObject::Connection connection_;
};
#endif
