#pragma once

class clTableView;

// Assistive technology's view of the table: the table view's children are
// the piles of the playing screen (lists named "Tableau 3", "Stock", with
// their place and contents), whose children are their cards ("Seven of
// Hearts", "face-down card"), and the scoreboard. The item under the focus
// cursor has the focus. Installed once, before the first window shows.
void InstallTableAccessibility();
// The focus cursor moved: assistive technology is told of its item.
void NotifyTableFocus(clTableView& view);
