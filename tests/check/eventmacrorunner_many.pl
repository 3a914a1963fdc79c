#!/usr/bin/perl
# eventMacro's Runner.pm (the plugin's file as it stands) on every line of every macro that Core.pm
# kept, after eventMacro's own reading and checks of each file named, in one process:
#   eventmacrorunner_many.pl PLUGIN_DIR TEXTREADER_DIR FILE...
# Each line is run as the first the macro reaches; the bot's variables are all empty, its conditions
# all true. For each file a line "\x01FILE", "\x02ran" when its reading and checks went through, then "\x05INDEX<TAB>ERROR" for each line Runner.pm refuses
# (INDEX: the line index its message names), of the errors that do not depend on what a variable holds.
use strict;
use FindBin;
my ($plugin, $reader);
BEGIN {
    ($plugin, $reader) = (shift, shift);
    unshift @INC, "$FindBin::Bin/stubs-em", "$FindBin::Bin/stubs", $plugin, $reader, "$reader/stubs";
}
$INC{"eventMacro/$_.pm"} = __FILE__ for qw(Core Automacro);
$INC{"$_.pm"} = __FILE__ for qw(AI Misc);
sub AI::import { }
sub Misc::import { my $into = caller; no strict 'refs'; *{"${into}::cardName"} = sub { } }
require Settings;
require Commands;
require eventMacro::Lists;
require Utils::TextReader;
require File::Spec;
require eventMacro::FileParser;

# The bot's globals these modules name, all empty.
my @globals = qw($char $storeList $field %timeout $accountID %config $monstersList $playersList $npcsList
  $venderItemList $questList $itemsList $portalsList @venderListsID %storage $cart %itemChange $shopstarted
  %elements_lut %itemOptionHandle %itemOption_lut @partyUsersID);
for my $package (qw(eventMacro::Runner eventMacro::Utilities)) {
    eval "package $package; use vars qw(@globals); 1" or die $@;
}
{
    no warnings 'redefine';
    # OpenKore's parseArgs on words without quotes.
    *Utils::parseArgs = sub { split ' ', $_[0] };
}
require "$plugin/eventMacro/Utilities.pm";
$INC{'eventMacro/Utilities.pm'} = 1;
require eventMacro::Runner;

require "$FindBin::Bin/EventMacroCoreChecks.pm";
EventMacroCoreChecks::load($plugin);
# The variables and the automacros' state: nothing stored, nothing changed.
sub CoreChecks::AUTOLOAD { return }
sub CoreChecks::DESTROY { }
require eventMacro::Condition;
{
    no warnings 'redefine';
    *eventMacro::Condition::new = sub { my ($class) = @_; bless { error => undef }, $class };
    *eventMacro::Runner::parse_and_check_condition_text = sub {
        my ($self, $text) = @_;
        my ($post) = defined $text ? $text =~ /^(?:if|while)?\s*\(.*?\)\s*(.*)\z/ : ();
        return (1, $post // '');
    };
}
# The line a command was found on; the error names the line Runner.pm stands on when it prints it.
{
    no warnings 'redefine';
    my $define = \&eventMacro::Runner::define_next_valid_command;
    *eventMacro::Runner::define_next_valid_command = sub {
        my ($self) = @_;
        my @r = $define->(@_);
        $self->{command_index} = $self->{line_index};
        @r;
    };
}
# A macro that loops (a goto back, a while that stays true) runs one line too many times: given up.
{
    no warnings 'redefine';
    my $current = \&eventMacro::Runner::define_current_line;
    *eventMacro::Runner::define_current_line = sub {
        die "loops\n" if ++$_[0]{steps} > 1000;
        $current->(@_);
    };
}
my %names;
{
    no warnings 'redefine';
    my $add = \&eventMacro::Lists::add;
    *eventMacro::Lists::add = sub { $names{ "$_[0]" }{ $_[1]->get_name } = 1; $add->(@_) };
}

my $known = qr/^(?:Unrecognized macro command|Cannot find label |could not find (?:macro|automacro) with name |\w+ parameter should be |Unrecognized parameter |pause value |Could not separate variable name from value|You can't change the value of read-only variables|unrecognized assignment)/;
my $byValue = qr/^(?:could not find |pause value )/;

binmode STDOUT, ':utf8';
$| = 1;
for my $file (@ARGV) {
    print "\x01$file\n";
    my $parsed = eval { eventMacro::FileParser::parseMacroFile($file, 0) };
    next unless $parsed;
    my $self = bless { Macro_List => eventMacro::Lists->new, Automacro_List => eventMacro::Lists->new,
                       Condition_Modules_Loaded => {} }, 'CoreChecks';
    %names = ();
    next unless eval {
        $self->create_macro_list($parsed->{macros});
        $self->create_automacro_list($parsed->{automacros});
        1;
    };
    print "\x02ran\n";
    $eventMacro::Data::eventMacro = $self;
    for my $name (sort keys %{ $names{ "$self->{Macro_List}" } }) {
        my $lines = $self->{Macro_List}->getByName($name)->get_lines // [];
        for my $index (0 .. $#$lines) {
            my $runner = bless { name => $name, lines_array => $lines, line_index => $index, repeat => 1,
                                 finished => 0, macro_delay => 1, time => 0 }, 'eventMacro::Runner';
            $runner->{label} = { eventMacro::Runner::scanLabels($lines) };
            $runner->{block} = eventMacro::Runner::scanBlocks($lines);
            local $SIG{__WARN__} = sub { };
            eval { $runner->next; 1 } or next;
            my $error = $runner->{error};
            next unless defined $error && ($runner->{command_index} // -1) == $index && $error =~ $known;
            next if $error =~ $byValue && $lines->[$index] =~ /[\$\@%&\\"']/;
            # What follows a condition is read by the condition's own parser, not checked here.
            next if $lines->[$index] =~ /^(?:if\s*\(|case|else)/;
            print "\x05$runner->{line_index}\t$error\n";
        }
    }
}
