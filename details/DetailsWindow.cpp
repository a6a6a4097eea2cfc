/*
 * Describes DetailsWindow as data: a stretched poster box, with two read-only, multi-line,
 * scrolling edit boxes to its right and below it. The reader is bound to the window's creation and
 * a generation bump to its destruction. Opening is refused without a selected row, since the
 * reader takes that row's title and address.
 */
#include "details/DetailsWindow.h"

#include "details/DetailsReader.h"
#include "details/DownloadLinkMenu.h"
#include "platform/codepage/Codepage.h"
#include "program/MovieList.h"

namespace cinevora {
namespace {

ControlDefinition ReadOnlyTextBox(std::string_view name, int left, int top, int width, int height,
                                  Border border) {
  ControlDefinition box;
  box.kind = ControlKind::EditBox;
  box.name = name;
  box.left = left;
  box.top = top;
  box.width = width;
  box.height = height;
  box.font = {.face = Gbk("微软雅黑"), .height = -12, .weight = 400, .gb2312 = true};
  box.textColour = kBlack;
  box.backgroundColour = kWhite;
  box.border = border;
  box.multiLine = true;
  box.readOnly = true;
  box.verticalScrollBar = true;
  return box;
}

}  // namespace

WindowDefinition DetailsWindowDefinition(Program& program) {
  WindowDefinition window;
  window.name = DETAILS_WINDOW;  // untitled until the reader names it after the movie
  window.left = 50;
  window.top = 50;
  window.outerWidth = 781;
  window.outerHeight = 555;
  window.closesOnEscape = true;
  window.accessibleDescription = Gbk("电影海报、简介和下载地址");
  window.onCreate = [&program] { DetailsReader(program); };
  // Moving DetailsGeneration on at close makes a worker still loading for this window drop its
  // content instead of writing it into a later window.
  window.onDestroy = [&program] { ++program.DetailsGeneration; };

  ControlDefinition poster;
  poster.kind = ControlKind::PictureBox;
  poster.name = POSTER_BOX;
  poster.width = 262;
  poster.height = 400;
  poster.border = Border::Single;
  poster.pictureFit = PictureFit::Stretch;
  poster.accessibleName = Gbk("电影海报");
  window.controls.push_back(std::move(poster));

  // The description box starts at x 262, the poster's width, and shares its 400-pixel height; the
  // link box starts 3 pixels below both.
  ControlDefinition description = ReadOnlyTextBox(DESCRIPTION_BOX, 262, 0, 512, 400, Border::ShallowSunken);
  description.accessibleName = Gbk("电影简介");
  window.controls.push_back(std::move(description));
  ControlDefinition links = ReadOnlyTextBox(DOWNLOAD_LINK_BOX, 2, 403, 768, 124, Border::Single);
  links.lineActions = DownloadLinkActions;
  links.accessibleName = Gbk("下载地址");
  links.accessibleDescription = Gbk("右键菜单可复制或打开鼠标所指一行的链接");
  window.controls.push_back(std::move(links));
  return window;
}

void OpenDetailsWindow(Program& program) {
  // -1 means no row is selected; without one the reader would have no title or address to read.
  if (program.toolkit.ListSelection(MAIN_WINDOW, MOVIE_LIST) == -1) return;
  program.toolkit.LoadWindow(DetailsWindowDefinition(program));
}

}  // namespace cinevora
