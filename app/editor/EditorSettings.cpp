#include "app/editor/EditorSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace kestrin {

void NameSettingsPlace() {
  QCoreApplication::setOrganizationName(QStringLiteral("Kestrin"));
  QCoreApplication::setApplicationName(QStringLiteral("kestrin"));
}

bool TakeOverEarlierSettings() {
#ifdef Q_OS_WIN
  // Windows has always had them under the maker's name.
  return false;
#else
  QSettings settings;
  if (QFileInfo::exists(settings.fileName())) return false;
  // The name the toolkit puts in for a maker not named.
  QSettings earlier(QSettings::NativeFormat, QSettings::UserScope,
                    QStringLiteral("Unknown Organization"), QCoreApplication::applicationName());
  // Only the file's own: not the system's, nor another program's that the
  // toolkit would read after it.
  earlier.setFallbacksEnabled(false);
  if (!QFileInfo::exists(earlier.fileName())) return false;
  // The earlier file stays: a version before this one, still installed
  // elsewhere or run again, reads it; and that folder is shared by every
  // program that names no maker.
  for (const QString& key : earlier.allKeys()) settings.setValue(key, earlier.value(key));
  settings.sync();
  return settings.status() == QSettings::NoError;
#endif
}

}  // namespace kestrin
