/*
 * Checks when a symbolic link may be followed: when it belongs to the follower or the superuser,
 * or when nobody but those two can write to the directory it lies in. The rule is first tried on
 * bare user numbers and directory modes, which needs no second user. LinkAt is then tried on real
 * links in a temporary directory, where it tells a name that is no link from a link that may be
 * followed and one that may not.
 */
#include "platform/protected_links.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/print_case.h"
#include "support/temp_dir.h"

namespace vedo::platform {
namespace {

constexpr uid_t Me = 1000;
constexpr uid_t Other = 1001;
constexpr uid_t Root = 0;

struct LinkCase {
  const char* what;
  // In order: who follows the link, who owns it, who owns the directory, and the directory's mode.
  LinkOwners owners;
  bool follow;
};
using vedo::testing::PrintTo;

class LinkRuleTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkRuleTest, FollowsOnlyWhereNoOtherUserCouldHavePlantedTheLink) {
  EXPECT_EQ(MayFollowLink(GetParam().owners), GetParam().follow) << GetParam().what;
}

// Cases differ from each other in few values, to show what decides. Another's link in my folder is
// followed at 0755 but not at 0775, where the group could have put it there. A directory owned by
// a third user fails even at 0755, since its owner can write to it. The sticky bit changes
// nothing, and the superuser as follower is bound by the same rule.
INSTANTIATE_TEST_SUITE_P(
    Owners, LinkRuleTest,
    ::testing::Values(
        LinkCase{"my own link in /tmp", {Me, Me, Root, S_IFDIR | 01777}, true},
        LinkCase{"another's link in /tmp", {Me, Other, Root, S_IFDIR | 01777}, false},
        LinkCase{"another's link in a shared class folder",
                 {Me, Other, Me, S_IFDIR | 01777},
                 false},
        LinkCase{"the directory owner's link in its sticky folder",
                 {Me, Other, Other, S_IFDIR | 01777},
                 false},
        LinkCase{"another's link in a sticky folder the group may write",
                 {Me, Other, Root, S_IFDIR | 01775},
                 false},
        LinkCase{"another's link in a world-writable folder without the sticky bit",
                 {Me, Other, Root, S_IFDIR | 0777},
                 false},
        LinkCase{"another's link in a private folder", {Me, Other, Me, S_IFDIR | 0755}, true},
        LinkCase{"the superuser is no exception", {Root, Other, Me, S_IFDIR | 01777}, false},
        LinkCase{"another's link in the superuser's private folder",
                 {Me, Other, Root, S_IFDIR | 0755},
                 true},
        LinkCase{"another's link in my folder the group may write",
                 {Me, Other, Me, S_IFDIR | 0775},
                 false},
        LinkCase{"the owner's link in another's private folder",
                 {Me, Other, Other, S_IFDIR | 0755},
                 false},
        LinkCase{"the superuser's link in a folder open to all",
                 {Me, Root, Other, S_IFDIR | 0777},
                 true},
        LinkCase{"my own link in another's folder open to all",
                 {Me, Me, Other, S_IFDIR | 0777},
                 true},
        LinkCase{"another's link in a private folder, followed by the superuser",
                 {Root, Other, Root, S_IFDIR | 0700},
                 true},
        LinkCase{"another's link in a folder open to all, followed by the superuser",
                 {Root, Other, Root, S_IFDIR | 0777},
                 false}));

class LinkAtTest : public vedo::testing::TempDirTest {};

TEST_F(LinkAtTest, TellsLinksFromOtherNames) {
  WriteFile("file", "x");
  std::filesystem::create_symlink(Path("file"), Path("link"));
  // The target does not exist, so this shows that the name itself is examined and not what it
  // leads to.
  std::filesystem::create_symlink(Path("nowhere"), Path("dangling"));
  EXPECT_EQ(LinkAt(Path("file")), LinkAtName::None);
  EXPECT_EQ(LinkAt(Path("missing")), LinkAtName::None);
  EXPECT_EQ(LinkAt(Path("link")), LinkAtName::Followable) << "my own";
  EXPECT_EQ(LinkAt(Path("dangling")), LinkAtName::Followable) << "my own, to nothing yet";
}

// The real case, with another user as the planter.
TEST_F(LinkAtTest, AnotherUsersLinkInAStickyDirectoryOpenToAllIsProtected) {
  // Giving a link to another user takes superuser rights, so an ordinary run skips this test and
  // relies on the table above.
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can plant a link as another user";
  constexpr uid_t Nobody = 65534;
  ASSERT_EQ(::chmod(dir.c_str(), 01777), 0);
  std::filesystem::create_symlink(Path("target"), Path("planted"));
  // lchown changes the owner of the link itself; chown would go on to the target, which does not
  // exist here.
  ASSERT_EQ(::lchown(Path("planted").c_str(), Nobody, Nobody), 0);
  EXPECT_EQ(LinkAt(Path("planted")), LinkAtName::Protected);
  ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);
  EXPECT_EQ(LinkAt(Path("planted")), LinkAtName::Protected) << "without the sticky bit";
  // The link still belongs to the other user; only the directory's mode has changed, and with it
  // the answer.
  ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
  EXPECT_EQ(LinkAt(Path("planted")), LinkAtName::Followable) << "where only I may write";
}

}  // namespace
}  // namespace vedo::platform
