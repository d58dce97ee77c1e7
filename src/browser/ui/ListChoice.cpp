// ListChoice: a choice control for thousands of items, which pops them up in a scrolling list rather than a menu.
#include "browser/ui/ListChoice.h"

#include <gtk/gtk.h>

ListChoice::ListChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxChoice(parent, id, pos, size)
{
    // The combo box reads this style property whenever it chooses between menu and list.
    // It would choose when it is first shown, after the items have gone into the menu;
    // a change of its wrap width makes it choose at once, while it has no items.
    GTKApplyCssStyle("* { -GtkComboBox-appears-as-list: true; }");
    GtkComboBox* combo = GTK_COMBO_BOX(GetHandle());
    const int wrap = gtk_combo_box_get_wrap_width(combo);
    gtk_combo_box_set_wrap_width(combo, wrap + 1);
    gtk_combo_box_set_wrap_width(combo, wrap);
    // The view of the shown item measures only that item, not all of them.
    GtkWidget* shown = gtk_bin_get_child(GTK_BIN(GetHandle()));
    if (shown && GTK_IS_CELL_VIEW(shown))
        gtk_cell_view_set_fit_model(GTK_CELL_VIEW(shown), FALSE);
}

bool ListChoice::PopsUpAList() const
{
    // What pops up is a menu or a table of rows, and its accessible object says which.
    AtkObject* popup = gtk_combo_box_get_popup_accessible(GTK_COMBO_BOX(GetHandle()));
    return popup && atk_object_get_role(popup) != ATK_ROLE_MENU;
}
