# Stand-in for OpenKore's Globals: the macro plugin's file reading needs none of its values.
package Globals;
use strict;
use Exporter 'import';
our ($char, $storeList, $venderItemList);
our @EXPORT = qw($char $storeList $venderItemList);
1;
