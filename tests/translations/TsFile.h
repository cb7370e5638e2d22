// A Qt Linguist translation file as the tests read it: its language and its
// messages, each with its translation and that translation's state.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>
#include <tuple>
#include <vector>

namespace kestrin::test {

struct TsMessage {
  QString context;
  QString source;
  QString comment;  // the disambiguation, "undo step"
  QString type;     // of the translation: "unfinished", "vanished", "obsolete", or empty
  bool numerus = false;
  QStringList translations;  // one, or one a plural form

  QString Translation() const { return translations.value(0); }
};

struct TsFile {
  bool read = false;
  QString error;
  QString language;
  std::vector<TsMessage> messages;

  // The translation of a text of the code, by its context, source and
  // disambiguation; empty when the file has none.
  QString Translate(const QString& context, const QString& source,
                    const QString& comment = {}) const {
    return Forms(context, source, comment).value(0);
  }
  // Every form of it: one, or one a plural form ("%n line", "%n lines").
  QStringList Forms(const QString& context, const QString& source,
                    const QString& comment = {}) const {
    for (const TsMessage& m : messages)
      if (m.context == context && m.source == source && m.comment == comment) return m.translations;
    return {};
  }
};

inline TsFile ReadTsFile(const QString& path) {
  TsFile file;
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) {
    file.error = path + QStringLiteral(": ") + in.errorString();
    return file;
  }
  QXmlStreamReader xml(&in);
  QString context;
  TsMessage message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) {
      if (xml.isEndElement() && xml.name() == u"message") file.messages.push_back(message);
      continue;
    }
    const auto name = xml.name();
    if (name == u"TS") {
      file.language = xml.attributes().value(QLatin1String("language")).toString();
    } else if (name == u"name") {
      context = xml.readElementText();
    } else if (name == u"message") {
      message = TsMessage{};
      message.context = context;
      message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    } else if (name == u"source") {
      message.source = xml.readElementText();
    } else if (name == u"comment") {
      message.comment = xml.readElementText();
    } else if (name == u"translation") {
      message.type = xml.attributes().value(QLatin1String("type")).toString();
      if (!message.numerus) message.translations << xml.readElementText();
    } else if (name == u"numerusform") {
      message.translations << xml.readElementText();
    }
  }
  if (xml.hasError()) {
    file.error =
        QStringLiteral("%1: line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return file;
  }
  file.read = true;
  return file;
}

}  // namespace kestrin::test
