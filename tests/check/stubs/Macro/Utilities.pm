# Stand-in for the plugin's run-time helpers, which its file reading does not call.
package Macro::Utilities;
use strict;
use Exporter 'import';
our @EXPORT_OK = qw(refreshGlobal getnpcID getItemIDs getItemPrice getStorageIDs getInventoryIDs
	getPlayerID getMonsterID getVenderID getRandom getRandomRange getInventoryAmount getCartAmount getShopAmount
	getStorageAmount getVendAmount getConfig getWord q4rx q4rx2 getArgFromList getListLenght);
no strict 'refs';
*{$_} = sub { } for @EXPORT_OK;
1;
