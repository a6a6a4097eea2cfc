#include "details/DetailsReader.h"

#include "details/BlankLineRemover.h"
#include "details/DescriptionMarkup.h"
#include "details/DetailsWindow.h"
#include "details/DownloadLinkExtractor.h"
#include "details/SelectedMovie.h"
#include "platform/codepage/Codepage.h"
#include "program/MovieList.h"
#include "resources/Resources.h"
#include "web/TextBetween.h"
#include "web/WebAccess.h"

namespace cinevora {
namespace {

Bytes DefaultPoster() {
  const auto poster = ResourceBytes("DefaultPoster");
  return Bytes(poster.begin(), poster.end());
}

void ShowDetails(Toolkit& toolkit, const DetailsContent& content) {
  toolkit.SetPicture(DETAILS_WINDOW, POSTER_BOX, content.poster);
  for (const LinkBoxWrite& write : content.links) {
    if (write.append) {
      toolkit.AppendEditText(DETAILS_WINDOW, DOWNLOAD_LINK_BOX, write.text);
    } else {
      toolkit.SetEditText(DETAILS_WINDOW, DOWNLOAD_LINK_BOX, write.text);
    }
  }
  if (content.description) toolkit.SetEditText(DETAILS_WINDOW, DESCRIPTION_BOX, *content.description);
}

}  // namespace

DetailsContent ReadDetails(InternetService& inet, const SiteAddresses& addresses,
                           const SiteProfile& profile, const Text& pageAddress) {
  DetailsContent content;
  const Text page = WebAccess(inet, pageAddress);
  // An empty address is requested all the same: it fails like any unreachable poster.
  const MarkerPair& poster = profile.poster;
  content.poster = WebAccessBytes(inet, TextBetween(page, poster.left, poster.right));
  content.links = DownloadLinkExtractor(inet, profile, pageAddress);
  if (content.poster.empty()) {
    content.poster = DefaultPoster();
    return content;
  }
  Text description = StripDescriptionMarkup(
      TextBetween(page, profile.description.left, profile.description.right), addresses, profile);
  content.description = BlankLineRemover(description, false);
  // The remover has cut the description's outer line ends in place: a description that was no
  // more than a line end counts as none.
  if (description.empty()) content.description = Gbk("暂无信息");
  return content;
}

void DetailsReader(Program& program) {
  Toolkit& toolkit = program.toolkit;
  toolkit.SetWindowTitle(DETAILS_WINDOW, SelectedMovieCell(toolkit, TITLE_COLUMN));
  // The movie is the one selected now: a selection changed while the window loads does not mix
  // another movie's links into it.
  const Text pageAddress = SelectedMovieCell(toolkit, ADDRESS_COLUMN);
  const std::uint64_t ticket = ++program.DetailsGeneration;
  toolkit.StartThread([&program, pageAddress, ticket] {
    const DetailsContent content =
        ReadDetails(program.inet, program.addresses, program.profile, pageAddress);
    // Checked on the UI thread together with the writes, so the user cannot close the window,
    // and open a new one, between the check and the content.
    program.toolkit.RunOnUiThread([&] {
      if (program.DetailsGeneration.load() == ticket) ShowDetails(program.toolkit, content);
    });
  });
}

}  // namespace cinevora
