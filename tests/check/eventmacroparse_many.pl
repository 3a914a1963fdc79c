#!/usr/bin/perl
# eventMacro's own file reading (eventMacro/FileParser.pm with today's Utils::TextReader) and the
# automacro checks of eventMacro/Core.pm (create_macro_list, create_automacro_list, taken from the
# plugin's file as they stand) on every file named, in one process:
#   eventmacroparse_many.pl PLUGIN_DIR TEXTREADER_DIR FILE...
# The rest of the bot is stood in by stubs-em/ and stubs/ beside this script; the conditions' own
# value syntax is not checked.
# For each file a line "\x01FILE", its warnings and errors as "\x03warning<TAB>text" lines,
# "\x02ok" or "\x02fail" (what parseMacroFile returned), then "\x04thrown" when Core.pm's checks
# died (an unknown condition), else "\x04done".
use strict;
use FindBin;
my ($plugin, $reader);
BEGIN {
    ($plugin, $reader) = (shift, shift);
    unshift @INC, "$FindBin::Bin/stubs-em", "$FindBin::Bin/stubs", $plugin, $reader, "$reader/stubs";
}
$INC{"eventMacro/$_.pm"} = __FILE__ for qw(Core Automacro);
require Settings;
require Commands;
require eventMacro::Lists;
require Utils::TextReader;
require File::Spec;
require eventMacro::FileParser;

require "$FindBin::Bin/EventMacroCoreChecks.pm";
EventMacroCoreChecks::load($plugin);

# The condition modules are the plugin's own; only their value syntax is not parsed.
require eventMacro::Condition;
{
    no warnings 'redefine';
    *eventMacro::Condition::new = sub { my ($class) = @_; bless { error => undef }, $class };
}

binmode STDOUT, ':utf8';
$| = 1;
for my $file (@ARGV) {
    print "\x01$file\n";
    my $parsed = eval { eventMacro::FileParser::parseMacroFile($file, 0) };
    if ($@) { my $e = $@; $e =~ s/\n\z//; print "\x03error\t$e\n" }
    print "\x02", ($parsed ? "ok" : "fail"), "\n";
    next unless $parsed;
    my $self = bless { Macro_List => eventMacro::Lists->new, Automacro_List => eventMacro::Lists->new,
                       Condition_Modules_Loaded => {} }, 'CoreChecks';
    my $done = eval {
        $self->create_macro_list($parsed->{macros});
        $self->create_automacro_list($parsed->{automacros});
        1;
    };
    if (!$done) { my $e = $@; $e =~ s/\n\z//; print "\x03error\t$e\n" }
    print "\x04", ($done ? "done" : "thrown"), "\n";
}
