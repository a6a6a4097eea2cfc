/*
 * Builds the test pages and the main window the details tests run against. MoviePage and
 * DownloadSection write GBK HTML in the layout the reader cuts from. MovieListWindow defines the
 * three-column list that opens the details window on a double-click, and AddMovie fills one row of
 * that list once the window is loaded.
 */
#include "MoviePages.h"

#include "details/DetailsWindow.h"
#include "platform/codepage/Codepage.h"
#include "program/MovieList.h"

namespace cinevora::test {

Text MoviePage(const Text& description, const Text& posterUrl, const Text& rest) {
  // The description sits inside the first picture tag's src, ahead of .jpg, so "text" becomes
  // src="text.jpg" and the cut returns exactly text.
  return "<html><body>\r\n<p><img alt=\"\" src=\"" + description + ".jpg\" /></p>\r\n" +
         "<div class=\"ad\"><script>show()</script></div><p><img alt=\"\" src=\"" + posterUrl +
         "\" /></p>\r\n" + rest + "</body></html>\r\n";
}

Text DownloadSection(const std::vector<Text>& links) {
  // The heading and the help paragraph frame the anchors; an empty list leaves just the two, which
  // is the "no links anywhere" case.
  Text section = Gbk("<p><strong>【下载地址】</strong></p>\r\n");
  for (const Text& link : links)
    section += "<table><tr><td><a href=\"" + link + "\">" + link + "</a></td></tr></table>\r\n";
  return section + Gbk("<p>下载帮助：复制上面的地址。</p>\r\n");
}

WindowDefinition MovieListWindow(Program& program) {
  WindowDefinition window;
  window.name = MAIN_WINDOW;
  window.outerWidth = 764;
  window.outerHeight = 400;
  ControlDefinition list;
  list.kind = ControlKind::ListView;
  list.name = MOVIE_LIST;
  list.width = 753;
  list.height = 341;
  // The address column has width 0, so it holds each row's page address without showing it.
  list.columns = {{"title", 300}, {"date", 100}, {"address", 0}};
  // Program is captured by reference, which is why it must outlive the window.
  list.onDoubleClick = [&program] { OpenDetailsWindow(program); };
  window.controls.push_back(std::move(list));
  return window;
}

int AddMovie(Toolkit& toolkit, const Text& title, const Text& address) {
  const int row = toolkit.ListAppendRow(MAIN_WINDOW, MOVIE_LIST);
  toolkit.ListSetCell(MAIN_WINDOW, MOVIE_LIST, row, TITLE_COLUMN, title);
  // The date is fixed because no details test reads it.
  toolkit.ListSetCell(MAIN_WINDOW, MOVIE_LIST, row, DATE_COLUMN, "2026-01-01");
  toolkit.ListSetCell(MAIN_WINDOW, MOVIE_LIST, row, ADDRESS_COLUMN, address);
  return row;
}

}  // namespace cinevora::test
