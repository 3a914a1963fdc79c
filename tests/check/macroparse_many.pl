#!/usr/bin/perl
# The macro plugin's own parseMacroFile (Macro/Parser.pm and Macro/Data.pm of the plugin folder given;
# the rest of the bot stood in by stubs/ beside this script) on every file named, in one process:
#   macroparse_many.pl PLUGIN_DIR FILE...
# For each file a line "\x01FILE", its warnings and errors as "\x03warning<TAB>text" lines, then
# "\x02ok" or "\x02fail" (what parseMacroFile returned).
use strict;
use FindBin;
use File::Spec;
my $plugin = shift;
unshift @INC, "$FindBin::Bin/stubs", $plugin;
require Settings;
require Commands;
require Macro::Parser;
binmode STDOUT, ':utf8';
$| = 1;
for my $file (@ARGV) {
    print "\x01$file\n";
    my $ok = eval { Macro::Parser::parseMacroFile($file, 0) };
    print "\x02", ($ok ? "ok" : "fail"), "\n";
}
