// The main window's menu bar as data: menus, items, ids, help texts and start states.
#pragma once
#include <wx/string.h>
#include <vector>

enum class MenuItemKind
{
    Normal,
    Check,
    Radio,
    Separator,
    Submenu,
};

struct MenuItemEntry
{
    int id = -1; // -1: any id (separators and submenus)
    wxString label;
    wxString help;
    MenuItemKind kind = MenuItemKind::Normal;
    bool enabled = true;
    bool checked = false;
    std::vector<MenuItemEntry> submenu;
};

struct MenuEntry
{
    wxString title;
    std::vector<MenuItemEntry> items;
};

// The settings the menus' start states are read from, once, when the bar is built.
struct MenuStartStates
{
    bool sharingEnabled = false;
    int receiverMode = 0; // 1 Fixed Site, anything else Mobile
};

// The six menus "File", "Views", "Database", "Windows", "Settings", "Help", in order.
std::vector<MenuEntry> MainMenuLayout(const MenuStartStates& states);
