// Qt's own texts follow the user's language: run with a Chinese locale in the environment (the
// test's ENV), the message boxes' buttons and the edit boxes' menus are Chinese.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "NoNetwork.h"
#include "platform/codepage/Codepage.h"
#include "platform/toolkit/QtToolkit.h"

namespace cinevora::test {
namespace {

TEST(QtTranslationTest, QtsOwnTextsAreChineseForAChineseUser) {
  static int argc = 1;
  static char name[] = "toolkit_translation_qt_test";
  static char* argv[] = {name, nullptr};
  NoNetwork inet;
  QtToolkit tk(argc, argv, inet);

  const struct {
    int style;
    QMessageBox::StandardButton button;
    int answer;
    const char* text;
  } boxes[] = {
      {MB_STYLE_OK, QMessageBox::Ok, MB_RESULT_OK, "确定"},
      {MB_STYLE_YES_NO_QUESTION, QMessageBox::Yes, MB_RESULT_YES, "是"},
      {MB_STYLE_YES_NO_QUESTION, QMessageBox::No, MB_RESULT_NO, "否"},
  };
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.text);
    // From a worker, so that the box shows without blocking this (the UI) thread.
    std::thread worker([&] { tk.MessageBox(Gbk("信息"), box.style); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return tk.ShownMessageBox() != nullptr; }, 60000));
    const QAbstractButton* button = tk.ShownMessageBox()->button(box.button);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->text().startsWith(QString::fromUtf8(box.text))) << button->text().toStdString();
    EXPECT_TRUE(tk.PressMessageBoxButton(box.answer));
    worker.join();
  }

  QLineEdit edit(QStringLiteral("text"));
  std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  bool copyInChinese = false;
  for (const QAction* action : menu->actions()) copyInChinese |= action->text().startsWith(QStringLiteral(u"复制"));
  EXPECT_TRUE(copyInChinese) << "the edit box's menu is not translated";
}

}  // namespace
}  // namespace cinevora::test
