/*
 * Adds a right-click menu to edit boxes. Its extra entries come from a LineActions callback given
 * the text under the pointer: the paragraph at that point in a multi-line box, or the whole text
 * in a single-line one. The entries sit above Qt's standard ones, and each copies its argument to
 * the clipboard or opens it with the desktop.
 */
#include "platform/toolkit/QtLineMenu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTextBlock>

#include "platform/toolkit/QtControls.h"
#include "platform/toolkit/QtText.h"

namespace cinevora {
namespace {

// A kind not listed here does nothing.
void Perform(const LineAction& action) {
  switch (action.kind) {
    case LineAction::Kind::CopyText:
      QGuiApplication::clipboard()->setText(ToQString(action.argument));
      return;
    case LineAction::Kind::OpenUrl:
      OpenWithDesktop(action.argument);
      return;
  }
}

// Puts the line's entries above the usual ones and shows the menu, which deletes itself once
// closed.
void Show(QMenu* menu, const std::vector<LineAction>& actions, const QPoint& global) {
  // Null when the standard menu has no entries; inserting before null appends.
  QAction* firstUsual = menu->actions().value(0);
  for (const LineAction& action : actions) {
    auto* entry = new QAction(ToQString(action.caption), menu);
    entry->setEnabled(action.enabled);
    // The action is captured by value, so the entry does not depend on the vector after Show
    // returns.
    QObject::connect(entry, &QAction::triggered, entry, [action] { Perform(action); });
    menu->insertAction(firstUsual, entry);
  }
  if (firstUsual != nullptr && !actions.empty()) menu->insertSeparator(firstUsual);
  // The added entries are children of the menu and are deleted with it.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(global);
}

}  // namespace

void AttachLineMenu(QPlainTextEdit& edit, LineActions actions) {
  edit.setContextMenuPolicy(Qt::CustomContextMenu);
  // A scroll area reports the point in its viewport's coordinates.
  QObject::connect(&edit, &QWidget::customContextMenuRequested, &edit, [&edit, actions](const QPoint& at) {
    // The block is the paragraph between line breaks, not one wrapped line on screen.
    const Text line = FromQString(edit.cursorForPosition(at).block().text());
    Show(edit.createStandardContextMenu(at), actions(line), edit.viewport()->mapToGlobal(at));
  });
}

void AttachLineMenu(QLineEdit& edit, LineActions actions) {
  edit.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&edit, &QWidget::customContextMenuRequested, &edit, [&edit, actions](const QPoint& at) {
    Show(edit.createStandardContextMenu(), actions(FromQString(edit.text())), edit.mapToGlobal(at));
  });
}

}  // namespace cinevora
