// Tests of the main window's menu data: titles, ids, labels, kinds, help texts and start states.
#include <gtest/gtest.h>

#include "app/CommandIds.h"
#include "app/MainMenuModel.h"

namespace
{

// Searches depth first and returns the first match, or null. The pointer leads into the caller's
// vector, so that vector must outlive it; the tests keep the layout in a local variable for this
// reason.
const MenuItemEntry* FindItem(const std::vector<MenuItemEntry>& items, int id)
{
    for (const MenuItemEntry& item : items)
    {
        // A submenu entry is a holder with id -1 and not a command, so it never matches; only the
        // items inside it can.
        if (item.id == id && item.kind != MenuItemKind::Submenu)
            return &item;
        // The recursion ends at an empty submenu list. A null result must not be returned here, or
        // the items after this one would go unsearched.
        if (const MenuItemEntry* inner = FindItem(item.submenu, id))
            return inner;
    }
    return nullptr;
}

// Searches the menus from left to right with the overload above; the vector's element type picks
// between the two.
const MenuItemEntry* FindItem(const std::vector<MenuEntry>& menus, int id)
{
    for (const MenuEntry& menu : menus)
        if (const MenuItemEntry* item = FindItem(menu.items, id))
            return item;
    return nullptr;
}

// "label" per item, "-" for a separator, "label>" for a submenu.
std::vector<std::string> Outline(const std::vector<MenuItemEntry>& items)
{
    // The outline covers one level only: a submenu shows as "Save Views>" and its content needs a
    // second call with item.submenu. A plain item shows id and label, as in "6010 Exit", so one
    // comparison covers both and the order as well.
    std::vector<std::string> out;
    for (const MenuItemEntry& item : items)
    {
        if (item.kind == MenuItemKind::Separator)
            out.push_back("-");
        else if (item.kind == MenuItemKind::Submenu)
            out.push_back(item.label.ToStdString() + ">");
        else
            out.push_back(std::to_string(item.id) + " " + item.label.ToStdString());
    }
    return out;
}

} // namespace

TEST(MainMenuModel, MenusInOrderWithTheirItems)
{
    // Empty braces leave the start states at their defaults. Outline shows neither the enabled nor
    // the checked state, so these comparisons do not depend on them.
    const auto menus = MainMenuLayout({});
    // Asserted, because the checks below index menus 0 to 5 and would read past the end of a
    // shorter list.
    ASSERT_EQ(menus.size(), 6u);
    std::vector<std::string> titles;
    for (const auto& m : menus)
        titles.push_back(m.title.ToStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"File", "Views", "Database", "Windows", "Settings", "Help"}));

    EXPECT_EQ(Outline(menus[0].items),
              (std::vector<std::string>{"6006 Backup Database", "6007 Reset window positions", "6008 Take Screenshot",
                                        "6009 Upload Screenshots", "6010 Exit"}));
    EXPECT_EQ(Outline(menus[1].items), (std::vector<std::string>{"Save Views>"}));
    // The outline leaves out a submenu's id, so it is checked on its own.
    EXPECT_EQ(menus[1].items[0].id, -1);
    EXPECT_EQ(Outline(menus[1].items[0].submenu),
              (std::vector<std::string>{"6063 Save as View 1", "6064 Save as View 2", "6065 Save as View 3",
                                        "6066 Save as View 4", "6067 Save as View 5"}));
    EXPECT_EQ(Outline(menus[2].items), (std::vector<std::string>{"6033 Find Aircraft", "6034 Add New Aircraft"}));
    // Items are compared by position, not by id: 6035 comes after 6038 here. Moving an item in the
    // menu therefore means changing this list, even if its id stays.
    EXPECT_EQ(Outline(menus[3].items),
              (std::vector<std::string>{"6036 Toggle ADSB List", "6038 Toggle Mode-AC List", "6035 Toggle Radar Window",
                                        "6039 Toggle Reporter Window", "6040 Toggle Aircraft Information Window", "-",
                                        "6037 Toggle Network List", "-", "6042 Toggle Debugging Log Window (Expert)"}));
    EXPECT_EQ(
        Outline(menus[4].items),
        (std::vector<std::string>{"6043 Display", "6044 Data", "6045 Airports", "6046 Outlines", "6047 Alerts", "-",
                                  "6051 Location Manager", "Reciever Mode>", "-", "6055 Enable Sharing (Beta)"}));
    // Separators count as entries: the five pages are 0 to 4, a separator is 5, the Location
    // Manager 6 and this submenu 7. An item put in before it shifts the index here and in the help
    // text test.
    EXPECT_EQ(Outline(menus[4].items[7].submenu),
              (std::vector<std::string>{"6052 Mode selection information", "-", "6053 Fixed Site", "6054 Mobile"}));
    EXPECT_EQ(Outline(menus[5].items),
              (std::vector<std::string>{"6056 Velmar Website", "6057 Software Status", "6058 Check for Updates",
                                        "6059 Manual", "6060 Release Notes", "6061 System Report", "6062 About"}));
}

TEST(MainMenuModel, HelpTextsOnlyWhereGiven)
{
    const auto menus = MainMenuLayout({});
    // Taken by position because FindItem passes over submenu entries.
    const MenuItemEntry& mode = menus[4].items[7];
    EXPECT_EQ(mode.help, "Change the reciever between Fixed Site and Mobile positioning modes.");
    EXPECT_EQ(FindItem(menus, kIdEnableSharing)->help, "Enable the beta version of data sharing.");
    int withHelp = 0;
    // Walks the whole id range instead of a list of known items, so a help text added to any of
    // them changes the count. Ids without an item give null and are skipped.
    for (int id = 6001; id <= 6067; ++id)
        if (const MenuItemEntry* item = FindItem(menus, id))
            withHelp += item->help.empty() ? 0 : 1;
    EXPECT_EQ(withHelp, 1); // the submenu carries the other one
}

TEST(MainMenuModel, StartStatesFollowSharingAndReceiverMode)
{
    // The first two fields are the input and the other three the expected states. Mobile needs no
    // field, as it must be the opposite of fixedSite.
    struct Case
    {
        bool sharing;
        int mode;
        bool networkListEnabled;
        bool sharingChecked;
        bool fixedSite;
    };
    // The network list and the sharing check follow sharing alone, and the radio items follow the
    // mode alone. Modes 0 and 1 are therefore paired with both sharing values: {true, 0} expects
    // the list enabled, sharing checked and Mobile chosen.
    const Case cases[] = {
        {false, 0, false, false, false},  {true, 0, true, true, false},    {false, 1, false, false, true},
        {true, 1, true, true, true},      {false, 2, false, false, false}, // any mode but 1 is Mobile
        {false, -1, false, false, false},
    };
    for (const Case& c : cases)
    {
        // Adds the row's input to the message of any check that fails in this round.
        SCOPED_TRACE(testing::Message() << "sharing " << c.sharing << " mode " << c.mode);
        const auto menus = MainMenuLayout({c.sharing, c.mode});
        // With sharing off the item is still in the menu, only disabled, so it is found in every
        // row.
        EXPECT_EQ(FindItem(menus, kIdToggleNetworkList)->enabled, c.networkListEnabled);
        const MenuItemEntry* sharing = FindItem(menus, kIdEnableSharing);
        EXPECT_EQ(sharing->kind, MenuItemKind::Check);
        EXPECT_EQ(sharing->checked, c.sharingChecked);
        const MenuItemEntry* fixedSite = FindItem(menus, kIdFixedSite);
        const MenuItemEntry* mobile = FindItem(menus, kIdMobile);
        EXPECT_EQ(fixedSite->kind, MenuItemKind::Radio);
        EXPECT_EQ(mobile->kind, MenuItemKind::Radio);
        EXPECT_EQ(fixedSite->checked, c.fixedSite);
        // Exactly one of the two is checked for every mode number; mode 2 gives Fixed Site off and
        // Mobile on.
        EXPECT_EQ(mobile->checked, !c.fixedSite);
    }
}

TEST(MainMenuModel, UnusedIdsAreOnNoItem)
{
    const auto menus = MainMenuLayout({true, 1});
    // An id from this list that is given to a new menu item has to be taken out here.
    for (int id : {6001, 6002, 6003, 6004, 6005, 6011, 6030, 6031, 6032, 6041, 6048, 6049, 6050})
        EXPECT_EQ(FindItem(menus, id), nullptr) << id;
}
