// SAVE to names that are not plain files: a symbolic link is written through and stays a link,
// while a device, a pipe or a socket is refused and left as it was, and links in a circle lead
// nowhere. A name that exists exactly as typed is the one used, so "/dev/null" is the device
// and not a new file "/dev/NULL".
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kob/msg/save.h"
#include "save/met_lines.h"
#include "save/save_file.h"
#include "save/save_fixture.h"

namespace kob::testing {
namespace {

namespace fs = std::filesystem;
using NameList = std::vector<std::string>;

class SpecialFilesTest : public SaveTest {
 protected:
  void SetUp() override {
    game.CurrentRoom = 14;  // so that a written save is told from an earlier file
    game.DayClock = 33;
  }

  void Link(const std::string& name, const std::string& target) const {
    fs::create_symlink(target, Directory() / name);
  }
  // A socket that a server would listen on, bound to `name` in the directory.
  void Socket(const std::string& name) const {
    const std::string path = (Directory() / name).string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path) << "the temporary directory's path is too long";
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(socket);  // the socket file stays behind
  }

  NameList SortedNames() const {
    NameList names = Names();
    std::sort(names.begin(), names.end());
    return names;
  }
  // Every name in the directory with what it is: a link replaced by a file shows here.
  std::map<std::string, fs::file_type> Kinds() const {
    std::map<std::string, fs::file_type> kinds;
    for (const std::string& name : Names())
      kinds[name] = fs::symlink_status(Directory() / name).type();
    return kinds;
  }
  std::string SavedGame() const { return JoinLines(save::GameAndRecordLines()); }
};

TEST_F(SpecialFilesTest, ASaveThroughALinkReplacesItsTargetAndKeepsTheLink) {
  fs::create_directory(Directory() / "saves");
  const std::string elsewhere = (Directory() / "saves" / "GAME.DAT").string();
  const auto beside = [this] {
    Put("TARGET.DAT", "the earlier save\r\n");
    Link("LINK.DAT", "TARGET.DAT");
  };
  const auto absolute = [&] {
    Put("saves/GAME.DAT", "the earlier save\r\n");
    Link("LINK.DAT", elsewhere);
  };
  const auto chain = [this] {
    Put("TARGET.DAT", "the earlier save\r\n");
    Link("MIDDLE.DAT", "TARGET.DAT");
    Link("LINK.DAT", "MIDDLE.DAT");
  };
  const auto relativeFromItsDirectory = [this] {
    Put("TARGET.DAT", "the earlier save\r\n");
    Link("saves/LINK.DAT", "../TARGET.DAT");
  };
  const auto toNothingYet = [this] { Link("LINK.DAT", "NEW.DAT"); };
  struct Linked {
    const char* name;
    std::string typed, link, target;
    bool earlier;
    std::function<void()> setUp;
  } cases[] = {
      {"ToAFileBesideIt", "link.dat", "LINK.DAT", "TARGET.DAT", true, beside},
      {"ToAFileElsewhere", "link.dat", "LINK.DAT", "saves/GAME.DAT", true, absolute},
      {"ThroughAnotherLink", "link.dat", "LINK.DAT", "TARGET.DAT", true, chain},
      {"RelativeToItsOwnDirectory", "saves/link.dat", "saves/LINK.DAT", "TARGET.DAT", true,
       relativeFromItsDirectory},
      {"ToAFileNotYetThere", "link.dat", "LINK.DAT", "NEW.DAT", false, toNothingYet},
  };
  for (const Linked& c : cases) {
    SCOPED_TRACE(c.name);
    c.setUp();
    const fs::path link = Directory() / c.link;
    const fs::path before = fs::read_symlink(link);
    const NameList names = SortedNames();

    const std::string said = Save(c.typed);
    EXPECT_TRUE(Said(msg::FilingDone)) << said;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << "the link stays a link";
    EXPECT_EQ(fs::read_symlink(link), before) << "and points where it pointed";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Directory() / c.target)));
    EXPECT_EQ(Contents(c.target), SavedGame()) << "the target holds the new save";
    EXPECT_EQ(run.SaveFileName, c.link);
    NameList expected = names;
    if (!c.earlier) expected.push_back(c.target);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(SortedNames(), expected) << "no temporary file is left beside the link or the target";
    fs::remove_all(Directory() / "saves");
    for (const std::string& name : Names()) fs::remove(Directory() / name);
    fs::create_directory(Directory() / "saves");
  }
}

TEST_F(SpecialFilesTest, ADevicePipeOrSocketIsRefusedAndLeftAsItWas) {
  ASSERT_EQ(mkfifo((Directory() / "PIPE").c_str(), 0600), 0);
  Socket("SOCKET");
  Link("NULL.DAT", "/dev/null");
  Link("pipe.link", "PIPE");
  Link("ROUND.DAT", "ABOUT.DAT");
  Link("ABOUT.DAT", "ROUND.DAT");
  const auto kinds = Kinds();
  const std::string pipe = (Directory() / "PIPE").string();
  struct Case {
    const char* name;
    std::string typed;
    std::string path;  // what must keep its kind
    fs::file_type kind;
    std::string_view reply = msg::AccessDeniedReply;
  } cases[] = {
      {"APipe", "pipe", pipe, fs::file_type::fifo},
      {"ASocket", "socket", (Directory() / "SOCKET").string(), fs::file_type::socket},
      {"ALinkToADevice", "null.dat", "/dev/null", fs::file_type::character},
      {"ALinkToAPipe", "pipe.link", pipe, fs::file_type::fifo},
      {"ADeviceByItsOwnName", "/dev/null", "/dev/null", fs::file_type::character},
      {"LinksInACircle", "round.dat", (Directory() / "ROUND.DAT").string(), fs::file_type::symlink,
       msg::PathNotFoundReply},
  };
  const bool upperCaseDeviceThere = fs::exists("/dev/NULL");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string said = Save(c.typed);
    EXPECT_TRUE(Shows(said, Plain(c.reply) + "\n" + Plain(msg::FilingFailed))) << said;
    EXPECT_FALSE(Said(msg::FilingDone));
    EXPECT_EQ(fs::symlink_status(c.path).type(), c.kind) << c.path << " is left as it was";
    EXPECT_EQ(run.SaveFileName, "KOB.DAT");
    EXPECT_EQ(Kinds(), kinds) << "no file is made in the place of any of them, or beside them";
  }
  if (!upperCaseDeviceThere) {
    EXPECT_FALSE(fs::exists("/dev/NULL")) << "the name as typed is the one used";
    fs::remove("/dev/NULL");  // a failing build must not leave it behind
  }
}

TEST_F(SpecialFilesTest, AFileThatExistsAsTypedIsSavedUnderThatName) {
  Put("old.dat", "the earlier save\r\n");
  Save("old.dat");
  EXPECT_TRUE(Said(msg::FilingDone));
  EXPECT_EQ(Contents("old.dat"), SavedGame());
  EXPECT_EQ(Names(), NameList{"old.dat"}) << "not beside it as OLD.DAT";
  EXPECT_EQ(run.SaveFileName, "old.dat");
  Save("new.dat");
  EXPECT_EQ(run.SaveFileName, "NEW.DAT") << "a name that is not there yet is upper-cased";
}

}  // namespace
}  // namespace kob::testing
