// Small pieces the editor's forms are built of, each with the fixed object
// name tests and settings find it by.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QString>

namespace kestrin {

inline QSpinBox* SpinBox(const char* name, int lowest, int highest, int value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(lowest, highest);
  box->setValue(value);
  return box;
}

inline QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// A label of plain text: a file's name never turns into markup.
inline QLabel* Label(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace kestrin
