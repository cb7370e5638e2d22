// Small pieces the editor's forms are built of, each with the fixed object
// name tests and settings find it by.
#pragma once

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

}  // namespace kestrin
